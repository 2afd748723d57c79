// A record's setting: records that keep a starting value share one copy of it, and a copy of a
// record (a duplicate, a block taken from the palette) goes on with values of its own.
#include <gtest/gtest.h>

#include <string>

#include "editor/SettingText.h"

namespace {

TEST(SettingText, CopiesKeepTheirOwnValuesAndStartingValuesAreShared) {
    const SettingText starting{"100"};
    EXPECT_EQ(starting.get(), "100");
    EXPECT_EQ(&SettingText{"100"}.get(), &starting.get()) << "one copy of a starting value";
    EXPECT_TRUE(SettingText{}.empty());

    SettingText copy = starting;
    copy = std::string("7");
    EXPECT_EQ(starting.get(), "100");
    EXPECT_EQ(copy.get(), "7");

    // A copy of a field with a value of its own, then each changed in turn.
    SettingText second = copy;
    second = std::string("8");
    EXPECT_EQ(copy.get(), "7");
    copy = std::string("9");
    EXPECT_EQ(second.get(), "8");

    SettingText assigned{"100"};
    assigned = second;
    second = std::string("10");
    EXPECT_TRUE(assigned == "8");
    EXPECT_FALSE(assigned == second);
}

}  // namespace
