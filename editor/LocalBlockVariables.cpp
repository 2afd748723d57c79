#include "editor/LocalBlockVariables.h"

#include <algorithm>

engine::ui::ListenerList<> LocalBlockVariables::onTabHeightChange;

void LocalBlockVariables::AddTabHeight(int tabID, float newHeight) {
    TABS_HEIGHTS_DICTIONARY[tabID] = newHeight;
    if (newHeight <= TAB_HEIGHT_MAX) return;
    TAB_HEIGHT_MAX = newHeight;
    onTabHeightChange.invoke();
}

void LocalBlockVariables::RemoveTabHeight(int tabID, float currentHeight) {
    TABS_HEIGHTS_DICTIONARY[tabID] = currentHeight;
    float tallest = 0;
    for (const auto& [id, height] : TABS_HEIGHTS_DICTIONARY) tallest = std::max(tallest, height);
    TAB_HEIGHT_MAX = tallest;
    onTabHeightChange.invoke();
}
