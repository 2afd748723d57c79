#include "app/editor/CodeView.h"

#include <memory>
#include <string>

#include "app/EscapeCloses.h"
#include "app/PlainToolTips.h"
#include "app/ShellUi.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "app/editor/UI_Manager.h"
#include "codegen/Program.h"
#include "codegen/Tusko_Code.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineView.h"
#include "engine/ui/Ui.h"

using namespace shell_ui;
using engine::SceneObject;

namespace {

constexpr float kWidth = 460;
constexpr float kHeader = 64;
// Below the rows of buttons over the area's top and a new program's Start block, whose repeat
// choice stays in reach while the code shows.
constexpr float kTop = 168;
// Clear of the bin and of the row of buttons along the area's bottom.
constexpr float kBottom = 120;
constexpr int kCodeSize = 16;

// One of the view's texts: code lines are never wrapped, and only the lines in view are made.
engine::ui::LineView& code_text(const std::string& name, SceneObject& content) {
    SceneObject& object = engine::ui::create_ui_object(name, content, {0, 0}, {kWidth, 0});
    auto& lines = object.add_component<engine::ui::LineView>();
    lines.set_font_size(kCodeSize);
    lines.set_color(Palette::text);
    return lines;
}

// The header's two pages: the code made from the blocks (with the choice of its Arduino or Python
// form in Arduino mode) and the program's listing in words.
struct Pages {
    engine::Ref<engine::ui::Button> code_tab, listing_tab;
    engine::Ref<engine::SceneObject> listing;

    void show_listing(bool on) const {
        Inventory* registry = Inventory::Instance;
        if (listing) listing->set_active(on);
        if (code_tab) code_tab->get_component<engine::ui::Image>()->set_color(on ? Palette::quiet_button : Palette::button);
        if (listing_tab) listing_tab->get_component<engine::ui::Image>()->set_color(on ? Palette::button : Palette::quiet_button);
        if (!registry) return;
        const bool arduino_mode = Functions::Instance && Functions::Instance->Arduino_Mode();
        if (registry->Code_Choice) registry->Code_Choice->object().set_active(!on && arduino_mode);
        if (on) {
            if (registry->Arduino_Code_Text) registry->Arduino_Code_Text->object().set_active(false);
            if (registry->Python_Code_Text) registry->Python_Code_Text->object().set_active(false);
        } else if (registry->Arduino_Code_Text && registry->Python_Code_Text) {
            // The code as the choice has it (the Arduino form outside Arduino mode).
            const bool python = arduino_mode && registry->Code_Choice && registry->Code_Choice->value() == 1;
            registry->Arduino_Code_Text->object().set_active(!python);
            registry->Python_Code_Text->object().set_active(python);
        }
    }
};

}  // namespace

void build_code_view(SceneObject& program_area, Inventory& registry, Functions& state, Program& generator,
                     Tusko_Code& script_generator) {
    // Tied to the area's right edge, below the buttons over the area's top and above the bin;
    // closed, it waits beyond that edge, where the area's mask hides it.
    SceneObject& panel = box("Arduino_Code", program_area, {0, 0}, {kWidth, 0}, Palette::panel);
    auto& rect = engine::ui::rect_of(panel);
    rect.set_anchors({1, 0}, {1, 1});
    rect.set_pivot({1, 0});
    rect.set_size_delta({kWidth, -(kTop + kBottom)});
    auto& slide = panel.add_component<engine::ui::PanelAnimator>();
    slide.set_slide({kWidth + 10, kTop}, {0, kTop}, 0.25);
    rect.set_anchored_position({kWidth + 10, kTop});
    state.Arduino_Code = &panel;
    // Open, it covers what stands over the area's right side (the robot's live readings).
    draw_in_layer(panel, Layer::side_views);

    SceneObject& header = box("Header", panel, {0, 0}, {kWidth, kHeader}, Palette::bar);
    auto pages = std::make_shared<Pages>();
    pages->code_tab = &button("Code_Tab", header, "Code", {12, 8}, {110, 48}, [pages] { pages->show_listing(false); }, Palette::button, 22);
    pages->listing_tab =
        &button("Listing_Tab", header, "Listing", {128, 8}, {120, 48}, [pages] { pages->show_listing(true); }, Palette::quiet_button, 22);
    // The Python view exists in Arduino mode only; the toolbar shows the choice then.
    auto& choice = dropdown("Code_Choice", header, {256, 8}, {136, 48}, 20, {"Arduino", "Python"});
    choice.on_value_changed.add([](int) {
        if (UI_Manager::Instance) UI_Manager::Instance->Change_Code_Textbox();
    });
    registry.Code_Choice = &choice;
    closes_by_escape(panel, {&button("Close", header, "\u2715", {kWidth - 60, 8}, {48, 48},
                                     [&slide] { Functions::Play_Close_Panel(slide); }, Palette::quiet_button, 22)});

    SceneObject& viewport = box("Viewport", panel, {0, kHeader}, {kWidth, 0}, engine::ui::Color::clear());
    stretch_across(viewport, 0);
    stretch_to_bottom(viewport, 0);
    viewport.add_component<engine::ui::RectMask>();
    SceneObject& content = engine::ui::create_ui_object("Content", &viewport);
    auto& content_rect = engine::ui::rect_of(content);
    content_rect.set_anchors({0, 0}, {0, 0});
    content_rect.set_pivot({0, 0});
    auto& scroll = panel.add_component<engine::ui::ScrollRect>();
    scroll.set_viewport(&viewport);
    scroll.set_content(&content);

    engine::ui::LineView& sketch = code_text("Arduino_Code_Text", content);
    engine::ui::LineView& python = code_text("Python_Code_Text", content);
    engine::ui::LineView& listing = code_text("Tolvar_Code_Text", content);
    python.object().set_active(false);
    listing.object().set_active(false);
    registry.Arduino_Code_Text = &sketch;
    registry.Python_Code_Text = &python;
    // Both sketch generators write into the one view: the timed one and Arduino mode's.
    generator.arduino_code = &sketch;
    script_generator.Tolvar_Code_Text = &listing;
    pages->listing = &listing.object();

    auto& open = button("Code", program_area, "Code", {10, 0}, {100, 48}, [&slide] {
        if (slide.get_bool("Open")) Functions::Play_Close_Panel(slide);
        else Functions::Play_Open_Panel(slide);
    });
    add_plain_tip(open.object(), "Tip_Code");
    auto& open_rect = engine::ui::rect_of(open.object());
    open_rect.set_anchors({0, 1}, {0, 1});
    open_rect.set_pivot({0, 1});
    open_rect.set_anchored_position({10, -10});
}
