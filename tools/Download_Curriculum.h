#pragma once
// The curriculum panel: a book and a language chosen from two lists are fetched as a PDF from the
// download server (the `firmware_server` setting), saved in "MAZET Programs/Curriculum" under a
// name made only from the two chosen entries, and opened with the desktop's PDF viewer. A failed or
// cut-short download writes nothing, keeps a book stored before, and says so; a bar shows progress.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Dropdown;
class Text;
}  // namespace ui
}  // namespace engine
namespace TolvarCommon {
class ProgressBarUI;
}
namespace platform {
class HttpClient;
}

class Download_Curriculum : public engine::Component {
public:
    void Download_Button();

    // The server's address of a book; nothing when no download server is set.
    static std::optional<std::string> book_address(const std::string& title, const std::string& language);
    // The stored file of a book: "<title>_<language>.pdf" in the curriculum folder, with every
    // character that could leave the folder or mislead a viewer replaced by "_".
    static std::filesystem::path book_file(const std::string& title, const std::string& language);

    engine::ui::Dropdown* Book_Title = nullptr;
    engine::ui::Dropdown* Book_Language = nullptr;
    engine::Ref<engine::SceneObject> Progress_Panel;
    engine::ui::Text* ProgressBar_Title = nullptr;
    TolvarCommon::ProgressBarUI* ProgressBar = nullptr;
    engine::ui::Button* Close_btn = nullptr;
    engine::ui::Button* Download_btn = nullptr;
    std::string book_title_str;
    std::string book_language_str;

private:
    engine::Routine downloadFile();
    engine::Routine ShowProgress(std::shared_ptr<const platform::HttpClient> www, std::filesystem::path file);
    void set_controls_interactable(bool on);
    void say(const std::string& phrase);
    void show_bar(bool shown);
};
