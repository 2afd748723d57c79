#pragma once
// On the content of a dropdown's list: keeps the list (two levels up) as tall as its content and
// as wide as it is, and can move the dropdown's click blocker under the main panel.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class FlexibleDropdown : public engine::Copyable<FlexibleDropdown> {
public:
    engine::Vec2 size{};

    void on_startup() override;
    void on_frame() override;
    // Puts an open dropdown's "Blocker" under the object tagged "MainPanel", covering it.
    void FindBlocker();

private:
    engine::SceneObject* driven() const;
};
