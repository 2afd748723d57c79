#pragma once
// The tutorial overlay over the simulator's view: a card for each of the home, player and
// configuration pages with a few short pages of pictures and words, and the buttons that page
// through them and close the card.
namespace engine {
class SceneObject;
}
class TutorialManager;

// The overlay lies over the view's place in frame (left, right and bottom margin, top offset); the
// manager sits on host, which stays active while the overlay is hidden.
TutorialManager& build_simulator_tutorials(engine::SceneObject& host, engine::SceneObject& frame, float margin, float top);
