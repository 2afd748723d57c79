/*
 * Folds, hides and resizes one tab of a block's panel. Clicks on the header go through
 * ExpandCollapse, which sets the state, the width and the content's canvas group together. A
 * content resize wakes the fixed step, whose check recomputes the open width and reports a changed
 * height to the block. The block's height event then comes back through Change_TabHeight, so the
 * tabs of one block end up equally tall.
 */
#include "editor/PropertyTab.h"

#include <cmath>

#include "editor/LocalBlockVariables.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;

// Starts at 1, so a key of 0 means the tab has not started yet.
int PropertyTab::next_key_ = 1;

// Without a block the fixed widths stand in, 145 for the first tab and 195 for the others.
float PropertyTab::collapsed_width() const {
    if (!_LocalBlock) return firstTab ? 145.0f : 195.0f;
    return firstTab ? _LocalBlock->FIRST_TAB_WIDTH_COLLAPSED : _LocalBlock->TAB_WIDTH_COLLAPSED;
}

engine::Vec2 PropertyTab::content_size() const {
    return TabContent ? ui::rect_of(*TabContent).size() : engine::Vec2{};
}

// Writes the width alone; newSize keeps the height the tab had before the call.
void PropertyTab::set_width(float width) {
    newSize = ui::rect_of(object()).size();
    newSize.x = width;
    ui::rect_of(object()).set_size_with_current_anchors(ui::Axis::Horizontal, width);
}

void PropertyTab::set_own_image(bool on) {
    if (auto* image = get_component<ui::Image>()) image->set_enabled(on);
}

void PropertyTab::on_startup() {
    key_ = next_key_++;
    const float offset = _LocalBlock ? _LocalBlock->TAB_WIDTH_OFFSET : 25.0f;
    // ExpandCollapse reads this width, so it must be computed first. Content 300 wide in a later
    // tab without a block gives 300 + 195 + 25 = 520.
    TAB_WIDTH_EXPANDED = content_size().x + collapsed_width() + offset;
    TAB_HEIGHT = content_size().y;
    // Idle until something changes what the check would find.
    pause_hook(engine::RepeatingHook::FixedStep);
    // This toggles the preset state: a tab set to EXPANDED starts folded, one set to COLLAPSED
    // starts open, and HIDDEN stays as it is.
    ExpandCollapse();
    // The event is shared by all blocks, so a tab also hears other blocks' changes and then just
    // reapplies its own block's height.
    height_listener_ = LocalBlockVariables::onTabHeightChange.add([this] { Change_TabHeight(); });
    if (TabContent) content_listener_ = ui::rect_of(*TabContent).on_resized.add([this] { request_resize_check(); });
    if (auto* header = get_component<ui::Button>()) {
        // The reference lets a click that arrives after the tab is gone do nothing.
        engine::Ref<PropertyTab> self(this);
        header->on_click.add([self] {
            if (self) self->ExpandCollapse();
        });
    }
    // A tap on a touch screen must not fold the tab, nor draw it dimmed.
    if (engine::Application::is_mobile())
        if (auto* button = get_component<ui::Button>()) {
            button->set_interactable(false);
            ui::ColorBlock colors = button->colors();
            colors.disabled = ui::Color{};
            button->set_colors(colors);
        }
}

void PropertyTab::on_enable() { request_resize_check(); }

void PropertyTab::on_destroy() {
    if (height_listener_) LocalBlockVariables::onTabHeightChange.remove(height_listener_);
    height_listener_ = 0;
    if (content_listener_ && TabContent) ui::rect_of(*TabContent).on_resized.remove(content_listener_);
    content_listener_ = 0;
}

// Nothing else changes what the check finds, so the tab sleeps between changes.
void PropertyTab::request_resize_check() {
    if (state == TabState::EXPANDED) resume_hook(engine::RepeatingHook::FixedStep);
}

void PropertyTab::on_fixed_step() {
    // Pausing comes before the check, so a resize the check itself sets off can ask for another
    // step; pausing afterwards would cancel that request.
    pause_hook(engine::RepeatingHook::FixedStep);
    if (state == TabState::EXPANDED) Check_ExpandedResize();
}

void PropertyTab::ExpandCollapse() {
    if (state == TabState::COLLAPSED) {
        state = TabState::EXPANDED;
        set_width(TAB_WIDTH_EXPANDED);
        Enable_TabContent();
        request_resize_check();
    } else if (state == TabState::EXPANDED) {
        state = TabState::COLLAPSED;
        set_width(collapsed_width());
        Disable_TabContent();
    }
}

void PropertyTab::Check_ExpandedResize() {
    const float offset = _LocalBlock ? _LocalBlock->TAB_WIDTH_OFFSET : 25.0f;
    const engine::Vec2 content = content_size();
    const float w = content.x + collapsed_width() + offset;
    checkExpandedWidth = w;
    // The common case: nothing changed, nothing to do.
    if (w == TAB_WIDTH_EXPANDED) return;
    // Reached on a width change alone: a content that grows in height at the same width reports
    // nothing here.
    const float h = content.y;
    checkHeight = h;
    const bool whole = std::abs(h - std::round(h)) < 1e-4f;
    // Fractional heights are not recorded: 120.5 is skipped, 120 passes. A wider tab adds its
    // height under its key, a narrower one removes it.
    if (_LocalBlock && h != TAB_HEIGHT && whole) {
        if (w > TAB_WIDTH_EXPANDED) _LocalBlock->AddTabHeight(key_, h);
        else _LocalBlock->RemoveTabHeight(key_, h);
    }
    TAB_WIDTH_EXPANDED = w;
    if (state == TabState::EXPANDED) set_width(TAB_WIDTH_EXPANDED);
}

void PropertyTab::Change_TabHeight() {
    if (!_LocalBlock) return;
    ui::rect_of(object()).set_size_with_current_anchors(ui::Axis::Vertical,
                                                        _LocalBlock->TAB_HEIGHT_MAX + _LocalBlock->TAB_HEIGHT_OFFSET);
    // Later checks compare the content's height with this shared maximum, not with the tab's own
    // last height.
    TAB_HEIGHT = _LocalBlock->TAB_HEIGHT_MAX;
}

void PropertyTab::HideTab() {
    if (state == TabState::HIDDEN) return;
    // The first tab shrinks to nothing, while a later one keeps 60 units of width without its
    // background image.
    if (firstTab) {
        set_width(0);
    } else {
        set_own_image(false);
        set_width(60);
    }
    if (TabIcon) TabIcon->set_active(false);
    Disable_TabContent();
    state = TabState::HIDDEN;
}

void PropertyTab::ShowTab() {
    if (state != TabState::HIDDEN) return;
    set_own_image(true);
    set_width(TAB_WIDTH_EXPANDED);
    if (TabIcon) TabIcon->set_active(true);
    Enable_TabContent();
    // Entering ExpandCollapse as COLLAPSED makes it open the tab and request a width check, which
    // catches content resized while hidden. A tab folded before hiding therefore comes back open.
    state = TabState::COLLAPSED;
    ExpandCollapse();
}

void PropertyTab::Enable_TabContent() {
    if (!TabContent) return;
    if (auto* group = TabContent->get_component<ui::CanvasGroup>()) {
        group->set_alpha(1);
        group->set_interactable(true);
        group->set_blocks_raycasts(true);
    }
}

void PropertyTab::Disable_TabContent() {
    if (!TabContent) return;
    // The content object stays switched on; its group makes it invisible and lets pointer input
    // through. Content without a group is left unchanged.
    if (auto* group = TabContent->get_component<ui::CanvasGroup>()) {
        group->set_alpha(0);
        group->set_interactable(false);
        group->set_blocks_raycasts(false);
    }
}

void PropertyTab::remap_references(const engine::CloneMap& map) {
    // A copied tab must work on the copied block, icon and content, not on those of the tab it was
    // copied from.
    _LocalBlock = map.map(_LocalBlock);
    TabIcon = map.map(TabIcon);
    TabContent = map.map(TabContent);
}
