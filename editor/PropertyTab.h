#pragma once
// One tab of a block's property panel: a header with an icon and a content area holding some of
// the panel's controls. Collapsed it shows the header only, expanded the content too, hidden it
// leaves the row. Expanded tabs follow their content's width; every tab of a block takes the
// tallest content height its LocalBlockVariables recorded. An expanded tab checks its content's
// width at the fixed step after that content was resized, or after the tab opened or woke.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/ListenerList.h"

namespace engine {
class SceneObject;
}
class LocalBlockVariables;

class PropertyTab : public engine::Copyable<PropertyTab> {
public:
    enum class TabState : std::int32_t { EXPANDED = 0, COLLAPSED = 1, HIDDEN = 2 };

    TabState state = TabState::EXPANDED;  // the template's value is the state before waking
    bool firstTab = false;
    engine::Ref<LocalBlockVariables> _LocalBlock;
    engine::Ref<engine::SceneObject> TabIcon;
    engine::Ref<engine::SceneObject> TabContent;  // carries a canvas group
    engine::Vec2 newSize{};
    float TAB_WIDTH_EXPANDED = 0;
    float TAB_HEIGHT = 0;
    float checkExpandedWidth = 0;
    float checkHeight = 0;

    void ExpandCollapse();
    void ShowTab();
    void HideTab();
    void Change_TabHeight();
    void Enable_TabContent();
    void Disable_TabContent();
    void Check_ExpandedResize();

    void on_startup() override;
    void on_enable() override;
    void on_fixed_step() override;
    void on_destroy() override;
    void remap_references(const engine::CloneMap& map) override;

private:
    float collapsed_width() const;
    engine::Vec2 content_size() const;
    void set_width(float width);
    void set_own_image(bool on);
    void request_resize_check();

    static int next_key_;
    int key_ = 0;  // this tab's entry among its block's recorded heights
    engine::ui::ListenerId height_listener_ = 0;
    engine::ui::ListenerId content_listener_ = 0;
};
