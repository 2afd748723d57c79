#pragma once
// The views of the firmware update panel that follow the installation on the board (progress,
// done, failed with a new try, the update tool missing), the serial update component that
// drives them once the link has kept a package, and the screen module's update panel.
#include <functional>

namespace engine {
class SceneObject;
}
class Inventory;

// views: the panel's object of views; close hides the panel.
void build_firmware_install_views(engine::SceneObject& views, const std::function<void()>& close);
// The screen module's update panel over the editor, opened when the screen's firmware is older
// than the published one; the upload starts only from its start control.
void build_screen_update_panel(engine::SceneObject& overlay);
// The recovery panel of a board that no longer starts, opened from the settings card: its start
// control tries every serial port in turn; the sweep's views show what it found.
void build_recovery_panel(engine::SceneObject& overlay, Inventory& registry);
