#pragma once
// The manual flashing panel: the user picks a serial port from a list and flashes the images
// shipped with the program (the "fw" folder of the assets) with esptool, watching a slider. The
// start control is off while "--" is chosen; the tool's progress moves the slider once a frame.
#include <memory>
#include <string>
#include <vector>

#include "EsptoolFlash.h"
#include "ToolRun.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Button;
class Dropdown;
class Slider;
class Text;
}  // namespace engine::ui

class LWXRepairUtilty : public engine::Component {
public:
    engine::Ref<engine::ui::Dropdown> comportsDropdown;
    engine::Ref<engine::ui::Slider> downloadslider;
    engine::Ref<engine::ui::Button> startButton;
    // What went wrong with the last run, empty otherwise.
    engine::Ref<engine::ui::Text> messageText;
    std::vector<std::string> comPorts;
    int percentage = 0;
    bool updateRunning() const { return progress_.updateRunning; }
    bool Running() const { return run_ != nullptr || launching_; }

    // The folder of the shipped images.
    static std::filesystem::path Images_Folder();

    void RefreshPorts();
    void UpdateFW();

    void on_first_frame() override;
    void on_frame() override;
    void on_destroy() override;

private:
    engine::Routine runCommand(std::filesystem::path tool, std::vector<std::string> arguments);
    void show_message(const std::string& text);
    void ended(int status, bool timed_out);

    esptool_flash::Progress progress_;
    std::unique_ptr<ToolRun> run_;
    bool launching_ = false;
};
