/*
 * Runs a version check as a chain of coroutines and ends it either by loading the scene after the
 * active one or by showing two buttons and waiting for the user. Start settles the language, the
 * installed version and both addresses, and must do so before CheckVersion fetches and compares.
 * When the published version is newer the chain simply stops, and Start_Update_Download or
 * Continue_NoUpdate carries on from the button press.
 */
#include "Updater_Custom.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "Localization_Custom.h"
#include "foundation/state/OpenWithSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "link/VersionCheck.h"
#include "platform/HttpClient.h"

Updater_Custom* Updater_Custom::instance = nullptr;

namespace {

// Joined directly to the server address and to the file name, so it brings the slash on both
// sides.
constexpr const char* kSystemFolder = "/tolvarzuzadozo/linux/";

// Cuts blanks and line ends from both sides. For " 2.10\n" the first kept index is 1 and the last
// is 4, so 4 - 1 + 1 = 4 characters are taken; a text of blanks alone gives an empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::optional<std::string> Updater_Custom::version_address() {
    const auto server = version_check::server_address();
    if (!server) return std::nullopt;
    return *server + kSystemFolder + "version.txt";
}

std::optional<std::string> Updater_Custom::download_page_address() {
    const auto server = version_check::server_address();
    if (!server) return std::nullopt;
    return *server + kSystemFolder;
}

std::optional<std::string> Updater_Custom::published_version(const std::string& file) {
    const std::string text = trimmed(file);
    // The lambda takes unsigned char because isdigit is undefined for negative values, which bytes
    // above 127 can become. The length cap and the character test turn away a web page sent in
    // place of the version file.
    const bool digits_and_dots = !text.empty() && text.size() <= 32 &&
                                 std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) || c == '.'; });
    // "2" and "2.10" pass; ".2", "2." and "2..1" do not, so every part between dots has at least
    // one digit.
    if (!digits_and_dots || text.front() == '.' || text.back() == '.' || text.find("..") != std::string::npos) return std::nullopt;
    return text;
}

void Updater_Custom::on_startup() {
    instance = this;
    start_routine(Start());
}

void Updater_Custom::on_destroy() {
    // If another component has registered itself since, its pointer is left alone.
    if (instance == this) instance = nullptr;
}

void Updater_Custom::set_title(const std::string& identifier) {
    if (public_objects.Title_Txt && Localization_Custom::instance)
        public_objects.Title_Txt->set_text(Localization_Custom::instance->Translation(identifier));
}

engine::Routine Updater_Custom::Start() {
    co_await engine::wait_seconds(0);
    public_objects.LANGUAGE = "en";
    engine::Log::info("start");
    if (Localization_Custom::instance) Localization_Custom::instance->SelectLanguage(public_objects.LANGUAGE);
    set_title("check_internet");
    public_objects.VERSION = public_objects.VERSION_LINUX;
    // An empty version or "0" counts as not set and leaves the stored SoftwareVersion as it was.
    if (!public_objects.VERSION.empty() && public_objects.VERSION != "0") {
        engine::Settings::set_string("SoftwareVersion", public_objects.VERSION);
        engine::Settings::save();
    }
    const auto address = version_address();
    if (!address) {
        engine::Log::info("No download server is set: the program's version is not checked");
        engine::Scenes::load_async(engine::Scenes::active_index() + 1);
        co_return;
    }
    version_url = *address;
    // An empty link is the sign for Start_Update_Download that there is no page to open.
    index_link_linux = download_page_address().value_or("");
    co_await CheckVersion();
}

engine::Routine Updater_Custom::CheckVersion() {
    auto answer = platform::HttpClient::get(version_url);
    const double limit = engine::Time::unscaled_time() + version_timeout;
    // The condition holds its own copies of the request handle and the limit. Without the second
    // half a silent server would keep the program from ever reaching the next scene.
    co_await engine::wait_until([answer, limit] { return answer->done() || engine::Time::unscaled_time() >= limit; });
    std::optional<std::string> online;
    // done() is tested first, then success, and the body is read last. Each failing branch leaves
    // online empty, which is the single sign of failure used below.
    if (!answer->done()) engine::Log::warning("The download server did not answer in time: the version is not checked");
    else if (!answer->succeeded()) engine::Log::warning("The version file cannot be fetched: " + answer->error());
    else if (!(online = published_version(answer->body_text()))) engine::Log::warning("The version file names no version");
    // Dropping the request cancels it if it is still under way.
    answer.reset();
    if (!online) {
        set_title("cant_update");
        engine::Scenes::load_async(engine::Scenes::active_index() + 1);
        co_return;
    }
    engine::Log::info("Software Version: " + *online);
    if (public_objects.Version_Compare_Txt) public_objects.Version_Compare_Txt->set_text("v." + public_objects.VERSION + "/" + *online);
    // Every result but Older goes on without an offer, so an equal version and a newer local one
    // are treated alike.
    if (version_check::compare(public_objects.VERSION, *online) != version_check::Order::Older) {
        set_title("no_update");
        co_await LoadNextScene(1.0);
        co_return;
    }
    engine::Log::info("version_downloaded is greater");
    set_title("update_available");
    if (public_objects.Update_Btn) public_objects.Update_Btn->set_active(true);
    // The routine ends here without loading anything; the scene stays until one of the two buttons
    // is used.
    if (public_objects.NoUpdate_Btn) public_objects.NoUpdate_Btn->set_active(true);
}

engine::Routine Updater_Custom::LoadNextScene(double wait) {
    if (public_objects.Loading_Msg && Localization_Custom::instance)
        public_objects.Loading_Msg->set_text(Localization_Custom::instance->Translation("loading"));
    if (public_objects.Loading_Next_Scene_Panel) public_objects.Loading_Next_Scene_Panel->set_active(true);
    // The panel is shown before the wait, so it is already up while the time runs; the scene index
    // is read afterwards.
    co_await engine::wait_seconds(wait);
    engine::Scenes::load_async(engine::Scenes::active_index() + 1);
}

void Updater_Custom::Start_Update_Download() {
    if (index_link_linux.empty() || !open_with_system(index_link_linux)) {
        set_title("cant_update");
        return;
    }
    engine::Application::quit();
}

// The buttons are hidden before the routine starts, since each further call would start another
// LoadNextScene and with it another scene load.
void Updater_Custom::Continue_NoUpdate() {
    if (public_objects.Update_Btn) public_objects.Update_Btn->set_active(false);
    if (public_objects.NoUpdate_Btn) public_objects.NoUpdate_Btn->set_active(false);
    start_routine(LoadNextScene(2.0));
}
