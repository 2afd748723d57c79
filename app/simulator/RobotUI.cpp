#include "app/simulator/RobotUI.h"

#include "app/simulator/HomePageUI.h"

void RobotUI::Enable_MyMaps() {
    HomePageUI* home = HomePageUI::Instance;
    if (home) home->Disable_Maps();
    // Shown in this robot's order, which the list lays out from the top.
    int place = 0;
    for (const auto& entry : MyMaps)
        if (entry) {
            entry->set_sibling_index(place++);
            entry->set_active(true);
        }
    if (home && home->mapList) home->mapList->set_active(true);
    if (home && !MyMaps.empty() && MyMaps.front()) home->Select_Map(MyMaps.front()->name());
}
