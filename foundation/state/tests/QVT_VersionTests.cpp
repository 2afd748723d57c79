// The edition and platform rule of the visibility marker.
#include <gtest/gtest.h>

#include <string>

#include "foundation/state/BoardFlags.h"
#include "foundation/state/QVT_Version.h"

namespace {

using Platform = QVT_Version::Platform;

// Kalmo sets both its own flag and the Dorv flag, so a marker for Dorv also has to be judged on a
// Kalmo board. A name outside the list, such as "None", leaves these five flags false.
BoardFlags board(const std::string& name) {
    BoardFlags b;
    b._isDorv = name == "Dorv" || name == "Kalmo";
    b._isKalmo = name == "Kalmo";
    b._isVeka = name == "Veka";
    b._isSarvento = name == "Sarvento";
    b._isQuillan = name == "Quillan";
    return b;
}

// shown_in_scene is the state passed in and shown is the expected answer. Outside the two NoBoard
// rows they are opposites, so a rule that just returned its input would fail.
struct MarkerCase {
    const char* label;
    QVT_Version marker;
    Platform platform;
    const char* board;
    const char* object_name;
    bool shown_in_scene;
    bool shown;
};

// A marker for desktop objects, with the flags set.
QVT_Version marked(void (*set)(QVT_Version&)) {
    QVT_Version v;
    // Set before the case's own function runs, so that a case can take it back, as
    // MobileOnlyOnDesktop does.
    v.For_Desktop = true;
    set(v);
    return v;
}

class MarkerRule : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerRule, ShowsOrHides) {
    const MarkerCase& c = GetParam();
    EXPECT_EQ(c.marker.Shown(c.platform, board(c.board), c.object_name, c.shown_in_scene), c.shown);
}

// A Dorv marker shows a plain button on Kalmo, but not one marked LEFT_TOOLBAR or an object named
// Servo-Block; a Kalmo marker shows even with both. Without a board the scene's state is kept
// either way. Platform comes on top of the edition: a matching board does not help a desktop
// marker on mobile, and Disable_For_OSX hides on MacOS but not on Desktop. The labels become test
// names, so they must be unique and free of spaces and hyphens.
INSTANTIATE_TEST_SUITE_P(
    EditionsAndPlatforms, MarkerRule,
    ::testing::Values(
        MarkerCase{"DorvOnlyOnKalmo", marked([](QVT_Version& v) { v.For_DORV = true; }), Platform::Desktop, "Kalmo", "Button", false, true},
        MarkerCase{"DorvOnlyLeftToolbarOnKalmo", marked([](QVT_Version& v) { v.For_DORV = v.LEFT_TOOLBAR = true; }), Platform::Desktop,
                   "Kalmo", "Button", true, false},
        MarkerCase{"DorvOnlyBlockOnKalmo", marked([](QVT_Version& v) { v.For_DORV = true; }), Platform::Desktop, "Kalmo",
                   "Servo-Block", true, false},
        MarkerCase{"KalmoOnKalmo", marked([](QVT_Version& v) { v.For_KALMO = v.LEFT_TOOLBAR = true; }), Platform::Desktop, "Kalmo",
                   "Servo-Block", false, true},
        MarkerCase{"KalmoOnlyOnDorv", marked([](QVT_Version& v) { v.For_KALMO = true; }), Platform::Desktop, "Dorv", "Button", true, false},
        MarkerCase{"VekaOnVeka", marked([](QVT_Version& v) { v.For_VEKA = true; }), Platform::Desktop, "Veka", "Button", false, true},
        MarkerCase{"VekaOnSarvento", marked([](QVT_Version& v) { v.For_VEKA = true; }), Platform::Desktop, "Sarvento", "Button", true, false},
        MarkerCase{"QuillanOnQuillan", marked([](QVT_Version& v) { v.For_QUILLAN = true; }), Platform::Desktop, "Quillan", "B", false, true},
        MarkerCase{"NoBoardKeepsTheScene", marked([](QVT_Version&) {}), Platform::Desktop, "None", "B", true, true},
        MarkerCase{"NoBoardKeepsHidden", marked([](QVT_Version& v) { v.For_VEKA = true; }), Platform::Desktop, "None", "B", false, false},
        MarkerCase{"DesktopOnlyOnMobile", marked([](QVT_Version& v) { v.For_VEKA = true; }), Platform::Mobile, "Veka", "B", true, false},
        MarkerCase{"MobileOnMobile", marked([](QVT_Version& v) { v.For_Mobile = v.For_VEKA = true; }), Platform::Mobile, "Veka", "B", false, true},
        MarkerCase{"NotOnMacOS", marked([](QVT_Version& v) { v.For_VEKA = v.Disable_For_OSX = true; }), Platform::MacOS, "Veka", "B", true,
                   false},
        MarkerCase{"MobileOnlyOnDesktop", marked([](QVT_Version& v) { v.For_Desktop = false; v.For_Mobile = v.For_VEKA = true; }),
                   Platform::Desktop, "Veka", "B", true, false},
        MarkerCase{"MacOSMarkerOnLinux", marked([](QVT_Version& v) { v.For_VEKA = v.Disable_For_OSX = true; }), Platform::Desktop, "Veka",
                   "B", false, true}),
    [](const auto& info) { return std::string(info.param.label); });

// Expects the tests to run on a build that reports Desktop, which is a separate value from MacOS
// and Mobile.
TEST(MarkerPlatform, ThisIsADesktop) { EXPECT_EQ(QVT_Version::Running_Platform(), Platform::Desktop); }

}  // namespace
