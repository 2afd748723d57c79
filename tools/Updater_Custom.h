#pragma once
// The update check that stands before the main menu on a desktop: it asks the download server
// (the `firmware_server` setting) for the version file of this system, compares it with the
// installed version as dotted numbers and either goes on to the next scene or offers the new
// version's download page. No server set, no answer within the time-out, an error status or a
// file that is not a version: the next scene loads at once. Nothing downloaded is ever run.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

// The scene's controls and the installed versions.
struct Public_Objects {
    engine::ui::Text* Title_Txt = nullptr;
    engine::ui::Text* Version_Compare_Txt = nullptr;
    engine::ui::Text* Loading_Msg = nullptr;
    engine::Ref<engine::SceneObject> Loading_Next_Scene_Panel;
    engine::Ref<engine::SceneObject> Update_Btn;
    engine::Ref<engine::SceneObject> NoUpdate_Btn;
    std::string VERSION;
    std::string VERSION_LINUX;
    std::string LANGUAGE;
};

class Updater_Custom : public engine::Component {
public:
    static Updater_Custom* instance;

    void on_startup() override;
    void on_destroy() override;

    // The update control: opens the download page with the desktop's browser and quits; when the
    // browser cannot be started it says so and stays.
    void Start_Update_Download();
    // The continue control.
    void Continue_NoUpdate();

    // The server's version file and download page of this system, from the download server
    // setting; nothing when no server is set or it is refused.
    static std::optional<std::string> version_address();
    static std::optional<std::string> download_page_address();
    // A version file's text as a dotted version ("2.10"), trimmed; nothing when it is not one.
    static std::optional<std::string> published_version(const std::string& file);

    Public_Objects public_objects;
    std::string version_url;
    std::string index_link_linux;
    // How long the version file may take, in seconds of the program's clock.
    double version_timeout = 4.0;

private:
    engine::Routine Start();
    engine::Routine CheckVersion();
    engine::Routine LoadNextScene(double wait);
    void set_title(const std::string& identifier);
};
