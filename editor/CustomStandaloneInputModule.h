#pragma once
// The toolkit's input module with direct access to the mouse pointer record, so a drag can be
// driven by polling the mouse once a frame on desktop systems instead of by drag events.
namespace engine::ui {
struct PointerEvent;
}

class CustomStandaloneInputModule {
public:
    CustomStandaloneInputModule() = delete;
    // The record of the left mouse button (pointer -1); nullptr until the mouse was used.
    static const engine::ui::PointerEvent* GetPointerData();
};
