/*
 * Checks text measuring with real font files and what happens when files are missing. A
 * FontLibrary looks for faces in a list of folders, and TtfTextMeasurer takes widths and line
 * heights from those faces, or from the estimate when there are none. The tests of real metrics
 * need the DejaVu fonts on the machine; those about missing files point the library at a folder
 * under the harness's root and read the harness's log.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "EngineHarness.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"

namespace engine::render {
namespace {

namespace fs = std::filesystem;
const fs::path system_fonts = "/usr/share/fonts/truetype/dejavu";

TEST(Fonts, RealMetricsTellNarrowLettersFromWideOnes) {
    TtfTextMeasurer measurer(std::make_shared<FontLibrary>());
    float narrow = measurer.width("iiii", 20, ui::FontStyle::Normal);
    float wide = measurer.width("WWWW", 20, ui::FontStyle::Normal);
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, narrow * 2);
    // Twice the size should give about twice the width; 1.8 leaves room for rounding.
    EXPECT_GT(measurer.width("WWWW", 40, ui::FontStyle::Normal), wide * 1.8f);
    EXPECT_GE(measurer.line_height(20, ui::FontStyle::Normal), 20);
    EXPECT_EQ(measurer.width("", 20, ui::FontStyle::Normal), 0);
}

TEST(Fonts, RememberedWidthsStayRightWhenTheMemoryStartsAfresh) {
    TtfTextMeasurer measurer(std::make_shared<FontLibrary>());
    const float motor = measurer.width("Motor A", 14, ui::FontStyle::Normal);
    const float bold = measurer.width("Motor A", 14, ui::FontStyle::Bold);
    EXPECT_NE(motor, bold);
    // Ten more distinct texts than the measurer remembers push it past its limit, so the widths
    // below are asked for after the memory started afresh.
    for (std::size_t i = 0; i < TtfTextMeasurer::most_remembered + 10; ++i)
        measurer.width("Wait " + std::to_string(i), 14, ui::FontStyle::Normal);
    EXPECT_EQ(measurer.width("Motor A", 14, ui::FontStyle::Normal), motor);
    EXPECT_EQ(measurer.width("Motor A", 14, ui::FontStyle::Bold), bold);
    EXPECT_GT(measurer.width("Motor A", 28, ui::FontStyle::Normal), motor * 1.8f);
}

TEST(Fonts, WithoutFontFilesTheEstimateIsUsedAndTheGapLoggedOnce) {
    testing_support::EngineHarness harness;
    auto fonts = std::make_shared<FontLibrary>(std::vector<fs::path>{harness.root_folder() / "no-fonts"});
    EXPECT_EQ(fonts->font(ui::FontStyle::Normal, 14), nullptr);
    // A second size of the same missing face must not log again, as the count below shows.
    EXPECT_EQ(fonts->font(ui::FontStyle::Normal, 20), nullptr);
    TtfTextMeasurer measurer(fonts);
    ui::EstimatedTextMeasurer estimate;
    EXPECT_EQ(measurer.width("Motor", 14, ui::FontStyle::Normal), estimate.width("Motor", 14, ui::FontStyle::Normal));
    EXPECT_EQ(measurer.line_height(14, ui::FontStyle::Normal), estimate.line_height(14, ui::FontStyle::Normal));

    int lines = 0;
    for (const auto& line : harness.logs()) lines += line.find("DejaVuSans.ttf not found") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(harness.logged("placeholder"));
}

TEST(Fonts, AStyleWithoutItsOwnFileUsesTheRegularFace) {
    testing_support::EngineHarness harness;
    fs::path folder = harness.root_folder() / "fonts";
    fs::create_directories(folder);
    fs::copy_file(system_fonts / "DejaVuSans.ttf", folder / "DejaVuSans.ttf");
    FontLibrary fonts({folder});
    EXPECT_NE(fonts.font(ui::FontStyle::Italic, 14), nullptr);
    EXPECT_NE(fonts.font(ui::FontStyle::BoldAndItalic, 14), nullptr);
    EXPECT_TRUE(harness.logged("DejaVuSans-Oblique.ttf not found"));
    // Plain bold was not asked for: this line comes from the bold italic request, which looks for
    // the bold file as well.
    EXPECT_TRUE(harness.logged("DejaVuSans-Bold.ttf not found"));
}

TEST(Fonts, TheEnvironmentChoosesTheFolderFirst) {
    setenv("ZUZADOZO_FONTS_DIR", "/opt/my-fonts", 1);
    auto folders = FontLibrary::default_folders();
    // Cleared before the first ASSERT, which could return early and leave the variable set for
    // later tests.
    unsetenv("ZUZADOZO_FONTS_DIR");
    ASSERT_FALSE(folders.empty());
    EXPECT_EQ(folders.front(), fs::path("/opt/my-fonts"));
    EXPECT_EQ(folders.back(), system_fonts);
    EXPECT_EQ(FontLibrary::default_folders().front().filename(), "fonts");
}

}  // namespace
}  // namespace engine::render
