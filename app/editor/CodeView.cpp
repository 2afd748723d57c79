#include "app/editor/CodeView.h"

#include "app/EscapeCloses.h"
#include "app/PlainToolTips.h"
#include "app/ShellUi.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "app/editor/UI_Manager.h"
#include "codegen/Program.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"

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

// One of the view's texts: code lines are never wrapped, and the text is as large as they are.
engine::ui::Text& code_text(const std::string& name, SceneObject& content) {
    auto& text = plain_label(name, content, {0, 0}, {kWidth, 40}, 16, Palette::text, engine::ui::TextAnchor::UpperLeft);
    text.set_horizontal_overflow(engine::ui::HorizontalOverflow::Overflow);
    text.set_vertical_overflow(engine::ui::VerticalOverflow::Overflow);
    text.set_rich_text(false);
    size_to_content(text.object());
    return text;
}

}  // namespace

void build_code_view(SceneObject& program_area, Inventory& registry, Functions& state, Program& generator) {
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
    label("Title", header, "Code", {12, 0}, {140, kHeader}, 24, Palette::light_text, engine::ui::TextAnchor::MiddleLeft);
    // The Python view exists in Arduino mode only; the toolbar shows the choice then.
    auto& choice = dropdown("Code_Choice", header, {170, 8}, {200, 48}, 20, {"Arduino", "Python"});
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
    auto& column = content.add_component<engine::ui::VerticalLayoutGroup>();
    column.set_padding({12, 8, 12, 12});
    column.set_child_control_width(false);
    column.set_child_control_height(false);
    size_to_content(content);
    auto& scroll = panel.add_component<engine::ui::ScrollRect>();
    scroll.set_viewport(&viewport);
    scroll.set_content(&content);

    engine::ui::Text& sketch = code_text("Arduino_Code_Text", content);
    engine::ui::Text& python = code_text("Python_Code_Text", content);
    python.object().set_active(false);
    registry.Arduino_Code_Text = &sketch;
    registry.Python_Code_Text = &python;
    // Both sketch generators write into the one view: the timed one and Arduino mode's.
    generator.arduino_code = &sketch;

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
