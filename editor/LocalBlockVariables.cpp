/*
 * Records the content height of each tab of a block and keeps the tallest; when that is updated,
 * the listeners run first and then the block is resized.
 */
#include "editor/LocalBlockVariables.h"

#include <algorithm>

#include "engine/ui/Ui.h"

engine::ui::ListenerList<> LocalBlockVariables::onTabHeightChange;

void LocalBlockVariables::AddTabHeight(int tabID, float newHeight) {
    TABS_HEIGHTS_DICTIONARY[tabID] = newHeight;
    if (newHeight <= TAB_HEIGHT_MAX) return;
    TAB_HEIGHT_MAX = newHeight;
    onTabHeightChange.invoke();
    ResizeBlock();
}

void LocalBlockVariables::RemoveTabHeight(int tabID, float currentHeight) {
    TABS_HEIGHTS_DICTIONARY[tabID] = currentHeight;
    float tallest = 0;
    for (const auto& [id, height] : TABS_HEIGHTS_DICTIONARY) tallest = std::max(tallest, height);
    TAB_HEIGHT_MAX = tallest;
    onTabHeightChange.invoke();
    ResizeBlock();
}

void LocalBlockVariables::ResizeBlock() {
    engine::Vec2 size{MAX_BLOCK_WIDTH, MAX_BLOCK_HEIGHT};
    // With the default sizes, a tallest tab of 100 gives 130 and the full size; 180 gives 210, so
    // the height becomes 180 + 120 = 300 and the width about 258.6.
    if (TAB_HEIGHT_MAX + TAB_HEIGHT_OFFSET > 200) {
        BLOCK_SIZE_FACTOR = MAX_BLOCK_WIDTH / MAX_BLOCK_HEIGHT;
        size.y = TAB_HEIGHT_MAX + 4 * TAB_HEIGHT_OFFSET;
        size.x = size.y * BLOCK_SIZE_FACTOR;
    }
    engine::ui::rect_of(object()).set_size_delta(size);
}
