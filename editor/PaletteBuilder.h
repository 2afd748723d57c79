#pragma once
// The palette of the editor scene: a column of category tabs and a scrolling strip of cells, one
// per block template the chosen board and mode offer, grouped by category. The templates of every
// kind sit, hidden, in the registry, whatever the board: the program loader finds them there.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "BlockTemplate.h"

namespace engine {
class SceneObject;
}
class TabCategories;

// Which boards and modes the running editor offers blocks for.
struct PaletteChoice {
    std::uint8_t board = OnDorv;       // OfferedBoards
    std::uint8_t mode = InTimedMode;   // ModeFlags
    // The choice the link hub's board flags and the editor's Arduino mode make.
    static PaletteChoice of_running_editor();
    bool offers(const BlockTemplate& descriptor) const {
        return (descriptor.boards & board) && (descriptor.modes & mode) && descriptor.kind != Flowcontrols::Start;
    }
};

// Fills the strip at the editor's first frame, once the board flags have been copied.
class PaletteCells : public engine::Component {
public:
    engine::Ref<engine::SceneObject> strip;  // the scrolling content
    engine::Ref<TabCategories> tabs;
    bool filled = false;

    void fill(const PaletteChoice& choice);
    void on_first_frame() override;
};

// Builds the tab column and the strip inside palette (a box of the editor screen), with the
// hidden templates and the registry. Returns the object that carries the registry.
engine::SceneObject& build_palette(engine::SceneObject& palette);
