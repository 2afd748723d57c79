// The editor's cloud load and save: programs go to the user's cloud storage as program text (UTF-8,
// without the script trailer) and come back through the same reader as local files.
#include <filesystem>
#include <variant>

#include "foundation/widgets/DynamicPopupWindow.h"
#include "foundation/state/Functions.h"
#include "foundation/localization/PhraseStore.h"
#include "codegen/Program.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/backend/Helper.h"
#include "files/backend/TolvarUserManager.h"
#include "files/backend/UserInfo.h"
#include "files/cloud/TOLVARNetworkFileBrowser.h"

namespace {

void open_login() {
    if (TolvarUserManager::instance) TolvarUserManager::instance->OnLoginButtonClicked();
}

bool is_web_address(const std::string& text) { return text.starts_with("http://") || text.starts_with("https://"); }

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The file name an address ends with, its %-escapes decoded: "Traffic%20Light.qvtd" is shown as
// "Traffic Light.qvtd". A local path's name is its own.
std::string file_name_of(const std::string& address) {
    std::string name = std::filesystem::path(address.substr(0, address.find_first_of("?#"))).filename().string();
    if (!is_web_address(address)) return name;
    std::string decoded;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const int high = name[i] == '%' && i + 2 < name.size() ? hex_digit(name[i + 1]) : -1;
        const int low = high >= 0 ? hex_digit(name[i + 2]) : -1;
        if (low < 0) {
            decoded += name[i];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

}  // namespace

void File_Browser_Functions_Editor::on_enable() {
    cloud_subscriptions_.add(TOLVARNetworkFileBrowser::OnFileBrowserSelectClicked.add([this](const MediaFileEntry& file) { LoadFromURL(file); }));
    cloud_subscriptions_.add(
        TOLVARNetworkFileBrowser::OnFileBrowserSelectLocallySelected.add([this](const std::string& path) { LoadFromURL(path); }));
}

void File_Browser_Functions_Editor::on_disable() { cloud_subscriptions_.clear(); }

void File_Browser_Functions_Editor::OnUserFileBrowserLoadClicked() {
    if (!UserInfo::logged_in()) return open_login();
    if (TOLVARNetworkFileBrowser::instance)
        TOLVARNetworkFileBrowser::instance->InitFileManager("MAZET", TOLVARNetworkFileBrowser::BrowserType::LOAD, false, {}, "");
}

std::string File_Browser_Functions_Editor::Proposed_Cloud_Name(const std::string& opened_path) {
    if (opened_path.empty()) return {};
    return std::filesystem::path(file_name_of(opened_path)).stem().string();
}

void File_Browser_Functions_Editor::OnUserFileBrowserSaveClicked() {
    if (!UserInfo::logged_in()) return open_login();
    if (Program::instance) Program::instance->Generate_Program();
    // UTF-8 as it stands: names typed in any language come back as they were.
    const std::string text = GetProgramText();
    const std::string extension = Functions::Instance ? Functions::Instance->File_extension() : std::string();
    if (TOLVARNetworkFileBrowser::instance)
        TOLVARNetworkFileBrowser::instance->InitFileManager(extension, TOLVARNetworkFileBrowser::BrowserType::SAVE, false,
                                                            std::vector<std::uint8_t>(text.begin(), text.end()),
                                                            Proposed_Cloud_Name(Functions::Opened_File_Path));
}

void File_Browser_Functions_Editor::LoadFromURL(const MediaFileEntry& file) {
    if (!file) return;
    start_routine(_loadFromURL(file->mediaFileAttributes.attributes.url));
    if (TOLVARNetworkFileBrowser::instance) TOLVARNetworkFileBrowser::instance->MediaID = file->mediaFileAttributes.id;
}

void File_Browser_Functions_Editor::LoadFromURL(const std::string& path) { Open_File(path); }

engine::Routine File_Browser_Functions_Editor::_loadFromURL(std::string address) {
    std::optional<std::string> text;
    co_await TolvarBackend::Helper::DownloadFile(
        address, "", [&text](std::vector<std::uint8_t>, std::string, std::string answer) { text = std::move(answer); },
        [](const TolvarBackend::RequestFailure& failure) {
            engine::Log::warning(": Error: " + failure.detail);
            DynamicPopupWindow::Raise_Error(failure.message());
        });
    if (!text) co_return;
    const std::string name = file_name_of(address);
    // The cloud copy is the program text alone; the reader knows a program by the line that ends it.
    const std::string trailer(program_text::kTrailer);
    if (text->rfind(trailer + "\n", 0) != 0 && text->find("\n" + trailer + "\n") == std::string::npos &&
        !text->ends_with("\n" + trailer))
        *text += (text->empty() || text->back() == '\n' ? "" : "\n") + trailer + "\n";
    auto split = program_text::split_text(*text);
    if (auto* failure = std::get_if<program_text::LoadFailure>(&split)) {
        show_failure(name, *failure);
        co_return;
    }
    const program_text::SplitText& lines = std::get<program_text::SplitText>(split);
    // Given its ending line, any text (a picture, say) would read as an empty program.
    if (!program_text::begins_as_program(lines)) {
        show_failure(name, {0, "The file is not a program.", "its first line is no program's head"});
        co_return;
    }
    if (auto failure = program_text::check_program(lines, read_context())) {
        show_failure(name, *failure);
        co_return;
    }
    Clear_Blocks(0.1);
    if (Functions::Instance) Functions::Instance->Reset_IR_Thresholds();
    // A plain save must ask where to write: the program has no local file now. The label shows
    // the cloud name, as plain text.
    filename_opened.clear();
    if (filename_Text_component) {
        filename_Text_component->set_rich_text(false);
        filename_Text_component->set_text(name);
    }
    Functions::Opened_File_Path = address;
    // The cloud keeps whole programs.
    Load_Choice = 0;
    start_load(*text, address, true);
}
