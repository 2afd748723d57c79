#include "app/PlainToolTips.h"

#include "app/ShellUi.h"
#include "foundation/widgets/CanvasForceTopSort.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/widgets/ToolTipHandler.h"
#include "foundation/widgets/ToolTipManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

using namespace shell_ui;

void build_plain_tip_panel() {
    auto& layer = canvas("Editor_Plain_Tips", Layer::tips);
    // As wide as its words: the row sizes the panel to the text.
    auto& panel = box("ToolTip", layer, {0, 0}, {40, 36}, Palette::bar);
    // Stands on the point it is put at, just above the pointer, centred on it.
    engine::ui::rect_of(panel).set_pivot({0.5f, 1});
    // A tip never takes the pointer from what lies under it.
    panel.get_component<engine::ui::Image>()->set_raycast_target(false);
    auto& row = panel.add_component<engine::ui::HorizontalLayoutGroup>();
    row.set_padding({10, 6, 10, 6});
    row.set_child_control_width(true);
    row.set_child_control_height(true);
    size_to_content(panel);
    auto& text = plain_label("Text", panel, {0, 0}, {20, 24}, 18, Palette::light_text, engine::ui::TextAnchor::MiddleLeft);
    text.set_horizontal_overflow(engine::ui::HorizontalOverflow::Overflow);
    auto& top = panel.add_component<TolvarCommon::CanvasForceTopSort>();
    top.myCanvas = layer.get_component<engine::ui::Canvas>();
    auto& tips = panel.add_component<ToolTipManager>();
    tips.toolTipTextBox = &text;
    // Parked off the screen until a control asks for it.
    panel.transform().set_world_position(tips.defaultPosition);
}

void add_plain_tip(engine::SceneObject& control, const std::string& phrase) {
    control.add_component<ToolTipHandler>().toolTipText = PhraseStore::instance().text(phrase, phrase);
}
