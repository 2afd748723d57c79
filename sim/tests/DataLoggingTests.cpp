// Data logging in the editor scene: readings sampled at the chosen interval into the CSV and the
// charts, the CSV opened with the desktop's viewer, failed saves, the pace of rows and an hour of
// logging in bounded memory.
#include <malloc.h>

#include <clocale>
#include <filesystem>
#include <locale>

#include "DataLogScene.h"
#include "Golden.h"
#include "engine/core/Paths.h"

namespace {

using data_log_test::DataLogScene;

std::filesystem::path golden(const std::string& file) { return std::filesystem::path(ZZ_SIM_GOLDEN_DIR) / file; }

// A regional setting that writes "1,5" for one and a half.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class DataLogLocales : public DataLogScene, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (!GetParam()) return;
        previous_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where the machine has it; the C++ locale above always applies
    }
    void TearDown() override {
        if (!GetParam()) return;
        std::locale::global(previous_);
        std::setlocale(LC_NUMERIC, "C");
    }
    std::locale previous_;
};

TEST_P(DataLogLocales, TenSamplesGiveTheCsvAndTenPointsPerChart) {
    open();
    place_four_sensors();
    place("B", SimulatorBlock_ID::Motor);  // nothing to log
    type_interval("0.5");
    record(true);
    EXPECT_TRUE(chart_shown(0) && chart_shown(3) && chart_shown(5) && chart_shown(6));
    EXPECT_FALSE(chart_shown(1) || chart_shown(2) || chart_shown(4));
    EXPECT_EQ(chart(5).title(), "Ultrasonic (port3)");
    EXPECT_EQ(chart(0).title(), "Color Sensor (portA)");

    for (int k = 1; k <= 10; ++k) {
        reading(0).RedVal = 20 * k, reading(0).GreenVal = 200 - k, reading(0).BlueVal = k % 2;
        reading(3).Ax = k * 36 - 180;
        reading(5).Ultrasonic_Value = 300 - 7 * k;
        reading(6).Touch_Value = k % 3 == 0;
        ASSERT_TRUE(step_until_rows(static_cast<std::size_t>(k), 1)) << "row " << k;
    }
    record(false);

    const auto path = engine::Paths::persistent_data() / "Saved_data.csv";
    EXPECT_TRUE(testing_support::matches_golden(read_file(path), golden("data_log_ten_samples.csv")));
    EXPECT_EQ(opened(), std::vector<std::string>{path.string()});
    for (int i : {3, 5, 6}) {
        EXPECT_EQ(chart(i).series()[0].points.size(), 10u) << "chart " << i;
        EXPECT_FLOAT_EQ(chart(i).series()[0].points.back().x, 5.0f);
    }
    for (int s = 0; s < 3; ++s) EXPECT_EQ(chart(0).series()[static_cast<std::size_t>(s)].points.size(), 10u) << "colour " << s;
    EXPECT_EQ(chart(0).series()[0].name, "Red");
    EXPECT_FLOAT_EQ(chart(0).series()[0].points.back().y, 200.0f);
}

INSTANTIATE_TEST_SUITE_P(DecimalMarks, DataLogLocales, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("CommaLocale") : std::string("PointLocale"); });

using DataLog = DataLogScene;

TEST_F(DataLog, RowsKeepTheIntervalsPaceAndEachHasItsTime) {
    open();
    type_interval("0.1");
    record(true);
    harness.step(6.0);
    record(false);
    // At 60 frames a second a row every 0.1 s: 60 rows, not one every seventh frame.
    const std::string csv = read_file(DataLogging::getPath());
    EXPECT_NEAR(static_cast<double>(logging().rows_logged()), 60.0, 1.0);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "Time,NULL,NULL,NULL,NULL,NULL,NULL,NULL");
    EXPECT_NE(csv.find("\n0.10,,,,,,,\n0.20,,,,,,,\n"), std::string::npos) << csv.substr(0, 200);
    EXPECT_NE(csv.find("\n5.90,,,,,,,\n"), std::string::npos);
    EXPECT_EQ(opened().size(), 1u);
}

TEST_F(DataLog, AnIntervalOfZeroWritesARowEachFrame) {
    open();
    type_interval("0");
    type_interval("half a second");  // not a number: the interval stays
    EXPECT_EQ(logging().interval, 0.0f);
    record(true);
    harness.frames(3);
    record(false);
    EXPECT_EQ(read_file(DataLogging::getPath()), "Time,NULL,NULL,NULL,NULL,NULL,NULL,NULL\n0.02,,,,,,,\n0.03,,,,,,,\n0.05,,,,,,,\n\n");
    EXPECT_EQ(opened().size(), 1u);
}

TEST_F(DataLog, AnIntervalShorterThanAFrameStampsEachRowWithTheRealTime) {
    open();
    type_interval("0.005");
    record(true);
    harness.step(1.0);
    record(false);
    // A row a frame, each stamped with the whole intervals that passed: the last near 1 s.
    const std::string csv = read_file(DataLogging::getPath());
    const std::string last = csv.substr(csv.rfind('\n', csv.size() - 3) + 1);
    EXPECT_NEAR(std::stod(last.substr(0, last.find(','))), 1.0, 0.02) << last;
    EXPECT_NEAR(static_cast<double>(logging().rows_logged()), 60.0, 1.0);
}

TEST_F(DataLog, TheUltrasonicChartHoldsTheSensorsWholeRange) {
    open();
    place("3", SimulatorBlock_ID::Ultrasonic);
    reading(5).id = 4;
    reading(5).Ultrasonic_Value = 300;
    record(true);
    ASSERT_TRUE(step_until_rows(2, 2));
    record(false);
    const engine::ui::ChartAxis& axis = chart(5).y_axis();
    EXPECT_GE(axis.max, 300.0f);
    ASSERT_FALSE(chart(5).series()[0].points.empty());
    EXPECT_LE(chart(5).series()[0].points.back().y, axis.max);
}

TEST_F(DataLog, SaveDuringARecordingEndsItAndTurnsTheRecordSwitchOff) {
    open();
    record(true);
    ASSERT_TRUE(step_until_rows(2, 2));
    press("Data_Log_Canvas/Data_Log_Panel/Card/Save");
    EXPECT_FALSE(find("Data_Log_Canvas/Data_Log_Panel/Card/Record").get_component<engine::ui::Toggle>()->is_on());
    EXPECT_FALSE(logging().allow_logging);
    EXPECT_EQ(opened().size(), 1u);
}

TEST_F(DataLog, AFailedSaveIsShownAndTheRowsStayForTheNextSave) {
    open();
    place("2", SimulatorBlock_ID::IRObject);
    reading(4).id = 1;
    reading(4).IR_Value = 1;
    type_interval("0.5");
    record(true);
    ASSERT_TRUE(step_until_rows(2, 2));
    // A folder where the file should go: nothing can replace it.
    const auto path = DataLogging::getPath();
    std::filesystem::create_directories(path / "in the way");
    record(false);
    EXPECT_EQ(message(), "The data log could not be saved. Check that the disk has free space, then press Save again.");
    EXPECT_TRUE(tools->opened().empty()) << "nothing to open";
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));

    std::filesystem::remove_all(path);
    press("Data_Log_Canvas/Data_Log_Panel/Card/Save");
    EXPECT_EQ(read_file(path), "Time,NULL,NULL,NULL,NULL,IR,NULL,NULL\n0.50,,,,,1,,\n1.00,,,,,1,,\n\n");
    EXPECT_EQ(opened(), std::vector<std::string>{path.string()});
}

TEST_F(DataLog, CloseWritesNoFileAndTheNextStartClearsTheTable) {
    open();
    type_interval("0.5");
    record(true);
    ASSERT_TRUE(step_until_rows(2, 2));
    press("Data_Log_Canvas/Data_Log_Panel/Card/Close");
    EXPECT_FALSE(std::filesystem::exists(DataLogging::getPath()));
    EXPECT_FALSE(find("Data_Log_Canvas/Data_Log_Panel").active_self());
    press("Drop_Panel/Viewport/Graphs");
    record(true);
    ASSERT_TRUE(step_until_rows(1, 1));
    record(false);
    EXPECT_EQ(read_file(DataLogging::getPath()), "Time,NULL,NULL,NULL,NULL,NULL,NULL,NULL\n0.50,,,,,,,\n\n");
    EXPECT_EQ(opened().size(), 1u) << "only the save opens the file";
}

// The DORV board has four ports, A, B, 1 and 2: each column still belongs to its port's label.
TEST_F(DataLog, ColumnsFollowThePortLabelsOnTheFourPortBoard) {
    open(testing_support::EditorBoard::Dorv);
    place("2", SimulatorBlock_ID::SimpleTouchSensor);
    reading(4).id = 3;
    reading(4).Touch_Value = 1;
    type_interval("1");
    record(true);
    ASSERT_TRUE(step_until_rows(1, 2));
    record(false);
    EXPECT_EQ(read_file(DataLogging::getPath()), "Time,NULL,NULL,NULL,NULL,Touch,NULL,NULL\n1.00,,,,,1,,\n\n");
    EXPECT_EQ(opened().size(), 1u);
}

std::size_t heap_in_use() { return mallinfo2().uordblks; }

// An hour at ten samples a second, 36000 rows of four sensors: the rows go to the spool and each
// chart thins itself, so the heap in use after the hour is what it was after ten minutes (the
// sanitizer's allocator reports no heap here; the charts' bound is checked all the same).
TEST_F(DataLog, AnHourAtTenSamplesASecondKeepsMemoryBounded) {
    open();
    place_four_sensors();
    logging().interval = 0.1f;
    logging().Initialize();
    std::size_t after_ten_minutes = 0;
    for (int k = 1; k <= 36000; ++k) {
        reading(5).Ultrasonic_Value = k % 400;
        logging().Create_Row();
        logging().total_time += logging().interval;
        logging().Get_Data();
        logging().Add_Row();
        if (k == 6000) after_ten_minutes = heap_in_use();
    }
    const std::size_t after_an_hour = heap_in_use();
    RecordProperty("heap_after_ten_minutes", static_cast<int>(after_ten_minutes));
    RecordProperty("heap_after_an_hour", static_cast<int>(after_an_hour));
    EXPECT_LT(after_an_hour, after_ten_minutes + 256 * 1024) << "heap grew from " << after_ten_minutes << " to " << after_an_hour;
    for (int i : {0, 3, 5, 6}) {
        const auto& points = chart(i).series()[0].points;
        EXPECT_LE(points.size(), DataLogGraphThinning::MAX_POINTS) << "chart " << i;
        EXPECT_GE(points.size(), DataLogGraphThinning::MAX_POINTS / 2) << "chart " << i;
        // The chart still spans the whole hour.
        EXPECT_LT(points.front().x, 1.0f);
        EXPECT_GT(points.back().x, 3500.0f);
    }
    logging().Finish(true);
    EXPECT_EQ(logging().rows_logged(), 36000u);
    const std::string csv = read_file(DataLogging::getPath());
    EXPECT_NE(csv.find("\n3600.00,"), std::string::npos);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 36002);
    EXPECT_EQ(opened().size(), 1u);
}

}  // namespace
