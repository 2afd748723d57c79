#pragma once
// The mouse pointer while the user drags a window by its title or border: kept inside the
// program's window and shown with a picture of what the drag does. The toolkit starts with a
// service that does nothing (headless runs, tests); the drawing layer installs the window's own
// while a window is open.
#include <memory>

#include "Sprite.h"
#include "engine/core/Math.h"

namespace engine::ui {

class CursorService {
public:
    virtual ~CursorService() = default;
    // Keeps the pointer inside the program's window (true) or lets it leave again (false).
    virtual void confine(bool) {}
    // Shows the picture (its SVG file, or its whole texture) in place of the pointer, the pointer's tip
    // at hot_spot pixels from the picture's top-left corner.
    virtual void show_picture(const Sprite&, Vec2 /*hot_spot*/) {}
    // Back to the system's own pointer picture.
    virtual void show_default() {}

    static CursorService& current();
    // nullptr puts back the service that does nothing.
    static void set_current(std::shared_ptr<CursorService> service);
};

}  // namespace engine::ui
