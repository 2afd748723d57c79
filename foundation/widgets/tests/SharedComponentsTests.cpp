/*
 * Checks the small shared components through a harness that steps frames: the progress bar's
 * colours, fill and text, the spinner's turn, the order a canvas is raised to, and the
 * notification of a stored string. Components that act by frame are set up first and then stepped,
 * so the expected values follow from the number of frames run.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <vector>

#include "EngineHarness.h"
#include "foundation/widgets/CanvasForceTopSort.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "foundation/widgets/RotateAnimation.h"
#include "foundation/widgets/StringSO.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace {

// A regional setting that writes "42,5".
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

class ProgressBar : public ::testing::Test {
protected:
    // The colours and references must be set before the frame is run, because the bar applies its
    // colours in on_first_frame.
    void SetUp() override {
        auto& object = engine::ui::create_ui_object("Progress");
        background = &engine::ui::create_ui_object("Background", &object).add_component<engine::ui::Image>();
        fill = &engine::ui::create_ui_object("Fill", &object).add_component<engine::ui::Image>();
        percentage = &engine::ui::create_ui_object("Percentage", &object).add_component<engine::ui::Text>();
        bar = &object.add_component<TolvarCommon::ProgressBarUI>();
        bar->bgColor = engine::ui::Color::rgba8(10, 20, 30);
        bar->sliderColor = engine::ui::Color::rgba8(200, 100, 0);
        bar->fontColor = engine::ui::Color::rgba8(1, 2, 3);
        bar->bgImage = background;
        bar->sliderImage = fill;
        bar->percentageValueText = percentage;
        harness.frames(1);
    }
    testing_support::EngineHarness harness;
    engine::ui::Image* background = nullptr;
    engine::ui::Image* fill = nullptr;
    engine::ui::Text* percentage = nullptr;
    TolvarCommon::ProgressBarUI* bar = nullptr;
};

TEST_F(ProgressBar, TakesItsColoursAtStart) {
    EXPECT_EQ(background->color(), engine::ui::Color::rgba8(10, 20, 30));
    EXPECT_EQ(fill->color(), engine::ui::Color::rgba8(200, 100, 0));
    EXPECT_EQ(percentage->color(), engine::ui::Color::rgba8(1, 2, 3));
}

TEST_F(ProgressBar, PercentageFillsTheBarAndShowsTheNumber) {
    bar->SetPercentage(100);
    EXPECT_FLOAT_EQ(fill->fill_amount(), 1.0f);
    EXPECT_EQ(percentage->text(), "100%");
    // The locale takes ownership of the facet and deletes it with the last locale that uses it.
    // Making it global means a number formatted by the global setting would come out as "42,5".
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    bar->SetPercentage(42.5f);
    // Put back straight after the call, so the comma does not reach the checks or later tests.
    std::locale::global(previous);
    EXPECT_FLOAT_EQ(fill->fill_amount(), 0.425f);
    EXPECT_EQ(percentage->text(), "42.5%");
}

TEST(Spinner, TurnsClockwiseBySpeedTimesFrameTime) {
    testing_support::EngineHarness harness(0.05);
    auto& object = engine::SceneObject::create("Spinner");
    object.add_component<RotateAnimation>();
    harness.frames(2);  // 0.1 s at 800 degrees per second, clockwise
    // Two frames of 0.05 s turn 40 degrees each. The default speed of -800 is negated in the
    // component, so the angle about z is +80.
    const engine::Quat expected = engine::Quat::axis_angle({0, 0, 1}, 80);
    const engine::Quat turned = object.transform().local_rotation();
    EXPECT_NEAR(turned.z, expected.z, 1e-4);
    EXPECT_NEAR(turned.w, expected.w, 1e-4);
}

// Raised, a canvas goes one above the highest other active canvas; with a ceiling, over those
// below it only and never up to it (the message strips above every dialog).
TEST(CanvasForceTopSort, RisesOneAboveTheOthersUnderItsCeiling) {
    // A ceiling of 0 means no ceiling. The first row stays at 32767 instead of going one above it,
    // and a lone -3 or no other canvas gives 1. Under a ceiling of 2000, a canvas at 2000 or 30000
    // is ignored, so 100 leads to 101 and 50 to 51. One above 1999 would reach the ceiling, so the
    // result stays 1999.
    const struct {
        std::vector<int> others;
        int ceiling;
        int raised;
    } cases[] = {
        {{0, 5, 32767}, 0, 32767}, {{-3}, 0, 1},         {{0, 100, 2000}, 2000, 101},
        {{0, 50, 30000}, 2000, 51}, {{0, 1999}, 2000, 1999}, {{}, 0, 1},
    };
    for (const auto& c : cases) {
        // A new harness for each row keeps the canvases of one case from counting in the next.
        testing_support::EngineHarness harness;
        for (int order : c.others) engine::ui::create_ui_object("Other").add_component<engine::ui::Canvas>().set_sorting_order(order);
        auto& object = engine::ui::create_ui_object("Dialog");
        auto& mine = object.add_component<engine::ui::Canvas>();
        auto& top = object.add_component<TolvarCommon::CanvasForceTopSort>();
        top.ceiling = c.ceiling;
        harness.frames(1);
        top.ForceToTop();
        EXPECT_EQ(mine.sorting_order(), c.raised) << "ceiling " << c.ceiling;
    }
}

TEST(StringAsset, WritingStoresFirstThenNotifies) {
    TolvarCommon::StringSO asset;
    std::vector<std::string> seen;
    // The listener reads the text back from the asset, so the first entry would be empty if the
    // notification came before the store.
    asset.OnStringValueChanged.add([&] { seen.push_back(asset.stringValue()); });
    asset.stringValue("port A");
    // Raising by hand notifies again with the text unchanged, hence the second "port A".
    asset.Raise_OnStringValueChanged();
    EXPECT_EQ(seen, (std::vector<std::string>{"port A", "port A"}));
    EXPECT_EQ(asset.stringValue(), "port A");
}

}  // namespace
