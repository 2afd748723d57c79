#pragma once
// The views of the firmware update panel that follow the installation on the board (progress,
// done, failed with a new try, the update tool missing), and the serial update component that
// drives them once the link has kept a package.
#include <functional>

namespace engine {
class SceneObject;
}

// views: the panel's object of views; close hides the panel.
void build_firmware_install_views(engine::SceneObject& views, const std::function<void()>& close);
