#include "Download_Curriculum.h"

#include <cctype>
#include <cstdio>
#include <fstream>

#include "foundation/state/OpenWithSystem.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "link/VersionCheck.h"
#include "platform/HttpClient.h"

namespace {

namespace fs = std::filesystem;

std::string percent_encoded(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

// Letters (any script), digits, blanks, "-" and "_" stay; a "." or a separator would let an entry
// name another folder.
std::string file_name_part(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) out += (c >= 0x80 || std::isalnum(c) || c == ' ' || c == '-' || c == '_') ? static_cast<char>(c) : '_';
    return out;
}

std::string chosen(const engine::ui::Dropdown* list) {
    if (!list || list->value() < 0 || static_cast<std::size_t>(list->value()) >= list->options().size()) return "";
    return list->options()[static_cast<std::size_t>(list->value())].text;
}

bool write_whole(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

std::optional<std::string> Download_Curriculum::book_address(const std::string& title, const std::string& language) {
    const auto server = version_check::server_address();
    if (!server) return std::nullopt;
    return *server + "/downloads/curriculum/" + percent_encoded(language) + "/" + percent_encoded(title) + ".pdf";
}

fs::path Download_Curriculum::book_file(const std::string& title, const std::string& language) {
    return engine::Paths::documents() / "MAZET Programs" / "Curriculum" / (file_name_part(title) + "_" + file_name_part(language) + ".pdf");
}

void Download_Curriculum::Download_Button() { start_routine(downloadFile()); }

void Download_Curriculum::say(const std::string& phrase) {
    if (ProgressBar_Title) ProgressBar_Title->set_text(PhraseStore::instance().text(phrase, phrase));
}

// The bar shows only while a book comes down and once it is whole, never beside a failure.
void Download_Curriculum::show_bar(bool shown) {
    if (ProgressBar) ProgressBar->object().set_active(shown);
}

void Download_Curriculum::set_controls_interactable(bool on) {
    for (engine::ui::Selectable* control : {static_cast<engine::ui::Selectable*>(Close_btn), static_cast<engine::ui::Selectable*>(Book_Title),
                                            static_cast<engine::ui::Selectable*>(Book_Language),
                                            static_cast<engine::ui::Selectable*>(Download_btn)})
        if (control) control->set_interactable(on);
}

engine::Routine Download_Curriculum::downloadFile() {
    book_language_str = chosen(Book_Language);
    book_title_str = chosen(Book_Title);
    if (Progress_Panel) Progress_Panel->set_active(true);
    if (ProgressBar) ProgressBar->SetPercentage(0);
    const auto address = book_address(book_title_str, book_language_str);
    show_bar(address.has_value());
    if (!address) {
        say("The lessons cannot be downloaded: no download server is set.");
        co_return;
    }
    engine::Log::info(*address);
    co_await ShowProgress(platform::HttpClient::get(*address), book_file(book_title_str, book_language_str));
}

engine::Routine Download_Curriculum::ShowProgress(std::shared_ptr<const platform::HttpClient> www, fs::path file) {
    set_controls_interactable(false);
    if (ProgressBar_Title)
        ProgressBar_Title->set_text(PhraseStore::instance().text("Downloading:", "Downloading:") + "\n" + file.filename().string());
    while (!www->done()) {
        if (ProgressBar) ProgressBar->SetPercentage(www->progress() * 100);
        co_await engine::wait_seconds(0.1);
    }
    set_controls_interactable(true);
    if (!www->succeeded()) {
        engine::Log::warning("The book cannot be downloaded: " + www->error());
        show_bar(false);
        say("The book could not be downloaded. Check the connection and try again.");
        co_return;
    }
    engine::Log::info("Done");
    // Written beside the book first, so a failed write never replaces a book stored before.
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path partial = fs::path(file).concat(".part");
    bool saved = !error && write_whole(partial, www->body());
    if (saved) {
        fs::rename(partial, file, error);
        saved = !error;
    }
    if (!saved) {
        fs::remove(partial, error);
        engine::Log::error("The book cannot be saved in " + file.parent_path().string());
        show_bar(false);
        say("The book could not be saved on this computer.");
        co_return;
    }
    if (ProgressBar) ProgressBar->SetPercentage(100);
    say("The book is downloaded.");
    open_with_system(file.string());
}
