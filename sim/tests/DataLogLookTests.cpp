// The data-log panel as a child sees it, in each language: ten seconds of readings drawn on the
// charts with their titles and legends, the download's progress card; every text fits its box and
// stands out from what is drawn behind it. Screenshots go to ZZ_SCREENSHOT_DIR when it is set.
#include <cmath>
#include <cstdlib>

#include "DataLogScene.h"
#include "testing/Screenshot.h"
#include "TextContrast.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Settings.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Ui.h"
#include "sim/DeviceLogDownload.h"

namespace {

class DataLogLook : public data_log_test::DataLogScene, public ::testing::WithParamInterface<int> {
protected:
    // The font-based measurer makes line widths follow the real glyphs. The language is set before
    // the test body calls open(), so the scene is built with it.
    void SetUp() override {
        engine::ui::TextMeasurer::set_current(std::make_shared<engine::render::TtfTextMeasurer>(fonts));
        PhraseStore::instance().clear();
        PhraseStore::instance().ensure_loaded();
        engine::Settings::set_int("lang", GetParam());
    }
    // The measurer and the phrases are shared by the whole process and would otherwise carry over
    // into later tests.
    void TearDown() override {
        PhraseStore::instance().clear();
        engine::ui::TextMeasurer::set_current(nullptr);
    }

    // Layout is refreshed first so that the lines and boxes measured below are current. It can be
    // called for several screens in one test.
    void expect_panel_reads_well(const std::string& screen) {
        engine::ui::refresh_layout();
        for (auto* text : find("Data_Log_Canvas").get_components_in_children<engine::ui::Text>()) {
            if (!text->object().active_in_hierarchy() || text->plain_text().empty()) continue;
            float widest = 0;
            for (const auto& line : text->lines()) widest = std::max(widest, line.width);
            const auto box = engine::ui::rect_of(text->object()).rect();
            // Half a unit of slack absorbs rounding in the measured sizes.
            EXPECT_LE(widest, box.width + 0.5f) << screen << ": \"" << text->plain_text() << "\"";
            EXPECT_LE(text->line_height() * static_cast<float>(text->lines().size()), box.height + 0.5f)
                << screen << ": \"" << text->plain_text() << "\", " << text->lines().size() << " lines in " << box.width;
        }
        // The contrasts cover the whole screen, so the path keeps other panels' texts out of the
        // verdict.
        for (const auto& shown : testing_support::text_contrasts())
            if (shown.path.starts_with("Data_Log_Canvas"))
                EXPECT_GE(shown.ratio, 4.5f) << screen << ": \"" << shown.words << "\" is hard to read";
        const char* folder = std::getenv("ZZ_SCREENSHOT_DIR");
        // Screen and language are both in the name, as in "datalog-charts-0.png", so no run
        // overwrites another's picture.
        const auto file = (folder ? std::filesystem::path(folder) : harness.root_folder()) /
                          ("datalog-" + screen + "-" + std::to_string(GetParam()) + ".png");
        EXPECT_TRUE(testing_support::screenshot(file).has_value()) << file;
    }

    std::shared_ptr<engine::render::FontLibrary> fonts = std::make_shared<engine::render::FontLibrary>();
};

TEST_P(DataLogLook, TenSecondsOfReadingsOnTheChartsAndTheDownloadCard) {
    open();
    place_four_sensors();
    record(true);
    // 600 frames of 1/60 s make the ten seconds.
    for (int frame = 0; frame < 600; ++frame) {
        const double t = frame / 60.0;
        // The swing of 120 around 128 keeps the colour between 8 and 248.
        reading(0).RedVal = static_cast<int>(128 + 120 * std::sin(t));
        reading(0).GreenVal = static_cast<int>(128 + 120 * std::cos(t * 0.7));
        reading(0).BlueVal = frame % 255;
        reading(3).Ax = static_cast<int>(frame * 0.6) % 360;
        reading(5).Ultrasonic_Value = static_cast<int>(50 + 40 * std::sin(t * 1.3));
        // Touch flips every 90 frames, that is every 1.5 s.
        reading(6).Touch_Value = (frame / 90) % 2;
        harness.frame(1.0 / 60.0);
    }
    // A hundred points in ten seconds is one row every 0.1 s; the test types no interval of its
    // own.
    EXPECT_EQ(chart(5).series()[0].points.size(), 100u);
    expect_panel_reads_well("charts");
    record(false);
    // Ending the recording saves the CSV and opens it; opened() waits for the fake viewer's
    // record.
    ASSERT_EQ(opened().size(), 1u);

    find("Data_Log_Canvas/Device_Log_Panel").set_active(true);
    // The card is shown and filled by hand, so no download has to run. The cast throws if the
    // exporter is of another type.
    dynamic_cast<DeviceLogDownload&>(*DataLoggerExport::Instance).Percentage_Txt->set_text("48%");
    expect_panel_reads_well("download");
}

INSTANTIATE_TEST_SUITE_P(Languages, DataLogLook, ::testing::Values(0, 1, 2));

}  // namespace
