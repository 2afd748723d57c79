#pragma once
// Keeps the whole reference area of a shell canvas on screen whatever the window's shape: a
// window narrower than the reference scales by its width, a wider one by its height, and the
// spare room is left at the bottom or the right edge. Checked every frame, as the window may be
// resized at any time.
#include "engine/core/Component.h"

class ShellCanvasFit : public engine::Component {
public:
    void on_startup() override { fit(); }
    void on_frame() override { fit(); }

private:
    void fit();
};
