// Removing listeners leaves holes that are closed up later: the listeners left run in the order
// they were added, however many were removed before and after the list closed up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ListenerList.h"

namespace {

TEST(ListenerListTest, TheListenersLeftRunInTheOrderTheyWereAddedThroughRemovals) {
    engine::ui::ListenerList<> list;
    std::vector<int> ran;
    std::vector<engine::ui::ListenerId> ids;
    for (int i = 0; i < 10; ++i) ids.push_back(list.add([&ran, i] { ran.push_back(i); }));
    const auto run = [&] {
        ran.clear();
        list.invoke();
        return ran;
    };
    // Removed one at a time, past the point where holes are half the list, and some twice.
    list.remove(ids[3]);
    list.remove(ids[3]);
    EXPECT_EQ(run(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
    for (int i : {0, 9, 5, 1, 7}) list.remove(ids[static_cast<std::size_t>(i)]);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(run(), (std::vector<int>{2, 4, 6, 8}));
    const engine::ui::ListenerId later = list.add([&ran] { ran.push_back(10); });
    list.remove(ids[4]);
    list.remove(12345);
    EXPECT_EQ(run(), (std::vector<int>{2, 6, 8, 10}));
    list.remove(later);
    for (int i : {2, 6, 8}) list.remove(ids[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(run().empty());
}

}  // namespace
