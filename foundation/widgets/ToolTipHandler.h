#pragma once
// On a control with a plain-text tip: tells the scene's tip panel when the pointer enters and
// leaves it.
#include <string>

#include "foundation/widgets/ToolTipManager.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

class ToolTipHandler : public engine::Copyable<ToolTipHandler>,
                       public engine::ui::PointerEnterHandler,
                       public engine::ui::PointerExitHandler {
public:
    std::string toolTipText;  // empty: no tip
    engine::Ref<engine::SceneObject> myRectTransform;  // the object whose rectangle it is

    ToolTipMessage ReturnData(bool activeValue) const;

    void on_startup() override;
    void on_pointer_enter(engine::ui::PointerEvent& event) override;
    void on_pointer_exit(engine::ui::PointerEvent& event) override;
    void remap_references(const engine::CloneMap& map) override;
};
