#pragma once
// The editor panels every controller link switches: the busy indicator over the port panel, the
// sending panel and the connecting panel with its two views (connecting, and failed).
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace link_panels {

void set_active(const engine::Ref<engine::SceneObject>& object, bool active);
// The busy indicator with a phrase of the localisation tables.
void show_loading(const std::string& phrase, const std::string& fallback);
// Hides the busy indicator and empties its text.
void hide_loading();
void hide_sending_panel();
// A component lies on at least one slot of the port panel.
bool anything_in_slots();
// The connecting panel up, showing its connecting view.
void show_connecting();
// The connecting panel's failure view instead of its connecting view, its words ("Not_Found")
// saying the phrase: each link says what failed on it.
void show_connect_failed(const std::string& phrase);
// The connecting panel down, its connecting view ready for the next attempt.
void hide_connecting();
// The last board went: the controls every link shares (keypad, play) go, the battery shows no
// board and the hub forgets the board's type.
void show_no_board_connected();

}  // namespace link_panels
