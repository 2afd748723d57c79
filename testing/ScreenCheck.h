#pragma once
// Judges the screen as it stands, the way a child meets it:
// - every control on show can be pressed at its centre;
// - no control lies over another, nor over a text that is not its own;
// - an open modal panel takes every press inside the window, and no other control stays live
//   over it;
// - each object that must show whole (a message strip, a view open beside the program) lies
//   inside the window, its texts fit it, and nothing else is drawn over it; while it is up, what
//   it covers is not on show.
//
// The modal panel is found on the screen: the top-most thing that takes the pointer over the whole
// window, when anything lies under it (a scene's own background is the bottom-most). What belongs
// to it is its subtree; a bare shade with nothing of its own (an open dropdown's blocker, a
// pop-up's shade) serves what is drawn above it on the same canvas. Controls under the modal
// panel are hidden by it and left out.
//
// A control is an active object with an enabled selectable or press handler whose canvas groups
// let the pointer through. Controls parked outside the window, the parts that scroll views clip
// away, and controls wholly under an opaque panel (a floating window) are not on show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace testing_support {

struct ScreenFaults {
    // One sentence per fault, naming the objects by path.
    std::vector<std::string> faults;
    // The modal panel found, or nullptr.
    const engine::SceneObject* modal = nullptr;
};

// shown_whole: objects that must show whole while they are active and on the screen; the others
// are left out (a strip resting below the window's edge).
ScreenFaults screen_faults(const std::vector<const engine::SceneObject*>& shown_whole = {});

// Passes when screen_faults finds nothing; the message names the screen (`where`) and each fault.
::testing::AssertionResult screen_is_usable(const std::string& where,
                                            const std::vector<const engine::SceneObject*>& shown_whole = {});

}  // namespace testing_support
