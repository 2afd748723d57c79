#pragma once
// The USB link's part of the editor scene: the link itself, its toolbar controls (connect,
// disconnect, send, the status light and the battery icon) and the contents of the connecting and
// sending panels, and the desktop build every send of a program goes through.
#include <cstdint>

namespace engine {
class SceneObject;
}
class Inventory;
class MessageStrips;

// The robot edition (quillan) keeps the toolbar controls for its own link but no board decoder.
// The failed build's panel stacks with the other message strips.
void build_usb_link_panels(engine::SceneObject& toolbar, Inventory& registry, bool quillan, MessageStrips& strips);

// The send controls of USB and Wi-Fi, which share one place: the program is regenerated, the
// board on the link replies are for (USB, else Wi-Fi) asked for its revision when it has not
// said, and the build started; the build hands the program over.
void send_program();
