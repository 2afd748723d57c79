#pragma once
// The tab-size record of a block whose property panel has tabs: the collapsed widths and offsets
// the tabs use, and the content height of each tab, so every tab of the block can take the
// tallest one. A change of the tallest height is told to every tab of the editor at once.
#include <map>

#include "engine/core/Component.h"
#include "engine/ui/ListenerList.h"

class LocalBlockVariables : public engine::Copyable<LocalBlockVariables> {
public:
    float FIRST_TAB_WIDTH_COLLAPSED = 145;
    float TAB_WIDTH_COLLAPSED = 195;
    float TAB_HEIGHT_MAX = 100;
    float TAB_WIDTH_OFFSET = 25;
    float TAB_HEIGHT_OFFSET = 30;
    float MAX_BLOCK_WIDTH = 249.55f;
    float MAX_BLOCK_HEIGHT = 289.55f;
    float BLOCK_SIZE_FACTOR = 0;
    std::map<int, float> TABS_HEIGHTS_DICTIONARY;

    // One notification for the whole editor; each tab reads its own block's record.
    static engine::ui::ListenerList<> onTabHeightChange;

    // Records the tab's height; a new tallest height is told to the tabs.
    void AddTabHeight(int tabID, float newHeight);
    // Records the tab's height; the tallest recorded height (from 0) is told to the tabs.
    void RemoveTabHeight(int tabID, float currentHeight);
    float GetMaxTabHeight() const { return TAB_HEIGHT_MAX; }
    // A block whose tallest tab is tall keeps its proportions and grows with the tab; otherwise it
    // takes its full size.
    void ResizeBlock();
};
