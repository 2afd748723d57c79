#pragma once
// The generation trigger: every change of the block program calls Generate_Code, which repairs
// each block's parent and next-block links and regenerates every output. It also checks a program
// before compiling, uploading or simulating it, flashing every block that has no port.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Color.h"

namespace engine::ui {
class Dropdown;
class Image;
class PanelAnimator;
}  // namespace engine::ui
class Arduino_DragHandeler;

class Generate_Arduino_Code : public engine::Component {
public:
    static Generate_Arduino_Code* Instance;

    // 1: the main program stops playing after its last step (read by the timed sketch).
    int _Program_loop = 0;
    engine::Ref<engine::ui::PanelAnimator> Error_Message_Handling;
    bool is_Serial_Programming = false;
    std::vector<engine::Ref<Arduino_DragHandeler>> block_elemets;
    // Set while any block is flashing; the simulator's play refuses to start meanwhile.
    bool startTimer = false;
    // The template names of the blocks the last check found without a port, in canvas order.
    std::vector<std::string> blocks_without_port;

    void Generate_Code();
    // The linking pass: parent and next-block links of every block under the canvas.
    void Test();
    // False when some port-using block has no port, or when the outputs are stale (the last
    // regeneration failed): each such block, and the block the failure names, flashes red.
    bool check_for_errors();
    engine::Routine Flash_Blocks_Red(engine::Ref<engine::ui::Image> img);
    void Set_Program_Loop(const engine::ui::Dropdown& _dropdown);
    static std::string Return_Pin_String(const std::string& pinString);

    void on_startup() override;
    void on_first_frame() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    // One flash per image: a second check restarts it from the colour the image had first.
    struct Flash {
        engine::RoutineHandle routine = 0;
        engine::ui::Color original;
    };
    void start_flash(engine::ui::Image& image);
    void flash_ended(engine::ui::Image* image);

    std::unordered_map<engine::ui::Image*, Flash> flashes_;
    EventSubscriptions subscriptions_;
    // The hierarchy version the linking pass last ran at: links follow the hierarchy alone (the
    // layout pass sets the WITH lines' sizes itself).
    std::optional<std::uint64_t> linked_hierarchy_;
};
