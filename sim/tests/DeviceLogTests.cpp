// Against a fake controller on a pty: its live readings logged, and the download of a log it
// recorded by itself: packages rebuilt into rows of the CSV, the progress, a package that never
// comes, a log cut short, and the download refused without a USB link.
#include <algorithm>

#include "DataLogScene.h"
#include "FakeDeviceLog.h"
#include "foundation/state/Functions.h"
#include "link/UsbSerialLink.h"
#include "link/tests/UsbLinkFixture.h"
#include "sim/DeviceLogDownload.h"

namespace {

using testing_support::device_log_packages;
using testing_support::device_log_record;

// Record k of a test log: an ultrasonic sensor on port A reading 100 + k cm, a touch sensor on port
// 3 (wire position 4) pressed on odd records, the other ports empty.
std::vector<std::uint8_t> record(int k) {
    const std::uint8_t cm = static_cast<std::uint8_t>(100 + k);
    return device_log_record({{0x04, cm, 0x00}, {0xFD}, {0xFD}, {0xFD}, {0x03, static_cast<std::uint8_t>(k % 2)}, {0xFD}, {0xFD}});
}

std::vector<std::vector<std::uint8_t>> records(int count) {
    std::vector<std::vector<std::uint8_t>> all;
    for (int k = 0; k < count; ++k) all.push_back(record(k));
    return all;
}

std::string expected_row(int k, double interval) {
    return data_log_time(interval * (k + 1)) + "," + std::to_string(100 + k) + ",,,,," + std::to_string(k % 2) + ",";
}

class DeviceLog : public data_log_test::DataLogScene {
protected:
    void SetUp() override { connect(testing_support::EditorBoard::Veka, "4", 6); }

    // Live readings run while the port panel shows a component: a touch sensor on that port,
    // whose reading row is at that slot index.
    void connect(testing_support::EditorBoard board, const std::string& touch_port, std::size_t touch_row) {
        open(board);
        usb = UsbSerialLink::Current();
        ASSERT_TRUE(usb);
        usb->list_ports = [this] { return std::vector<std::string>{port.pty.slave_path()}; };
        auto& poller = engine::SceneObject::create("Peers").add_component<usb_test::PeerPoller>();
        poller.ports = &ports;
        poller.link = usb;
        download = dynamic_cast<DeviceLogDownload*>(DataLoggerExport::Instance);
        ASSERT_TRUE(download);
        // What the readings leave in the touch sensor's row is no part of a log that has nothing
        // on that port.
        place(touch_port, SimulatorBlock_ID::SimpleTouchSensor);
        Functions::Instance->Simulator_Panel_Open = true;
        usb->Connect();
        ASSERT_TRUE(step_until([&] { return usb->isConnected && usb->running_live_readings && reading(touch_row).id == 3; }, 10))
            << "no live readings";
    }

    bool step_until(const std::function<bool()>& condition, double limit) { return harness.step_until(condition, limit); }

    testing_support::FakeController& fake() { return ports.front()->fake; }
    engine::SceneObject& progress_card() const { return find("Data_Log_Canvas/Device_Log_Panel"); }
    std::string percentage() const { return download->Percentage_Txt->text(); }
    void start() { press("Data_Log_Canvas/Data_Log_Panel/Card/Device_Log"); }

    std::vector<std::unique_ptr<usb_test::Port>> ports;
    usb_test::Port& port = *(ports.emplace_back(std::make_unique<usb_test::Port>()), ports.back());
    UsbSerialLink* usb = nullptr;
    DeviceLogDownload* download = nullptr;
};

// The board's own live readings, as the link decodes them, reach the data log.
TEST_F(DeviceLog, LiveReadingsOfTheBoardAreLogged) {
    fake().answers.port_values[6] = {0x01};  // port 4 (configuration position 6): touched
    ASSERT_TRUE(step_until([this] { return reading(6).Touch_Value == 1; }, 2));
    type_interval("0.5");
    record(true);
    ASSERT_TRUE(step_until_rows(3, 3));
    record(false);
    EXPECT_EQ(read_file(DataLogging::getPath()),
              "Time,NULL,NULL,NULL,NULL,NULL,NULL,Touch\n0.50,,,,,,,1\n1.00,,,,,,,1\n1.50,,,,,,,1\n\n");
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_EQ(chart(6).series()[0].points.size(), 3u);
}

struct LogCase {
    const char* name;
    int packages;
    int records;           // recorded in the device's memory
    std::size_t rows;      // complete records in the packages
    std::uint32_t interval_ms;
    bool short_log;
};

class DeviceLogSizes : public DeviceLog, public ::testing::WithParamInterface<LogCase> {};

TEST_P(DeviceLogSizes, PackagesAreRebuiltIntoTheRowsOfTheCsv) {
    const LogCase& c = GetParam();
    download->maxPackages = c.packages;
    fake().answers.device_log = device_log_packages(c.interval_ms, records(c.records), static_cast<std::size_t>(c.packages));
    start();
    ASSERT_TRUE(step_until([this] { return !download->Downloading(); }, 5)) << "still at " << percentage();

    EXPECT_EQ(fake().count(0x51), 1u);
    const std::string csv = read_file(DataLogging::getPath());
    std::string expected = "Time,ULTRASONIC,EMPTY,EMPTY,EMPTY,EMPTY,TOUCH,EMPTY\n";
    for (int k = 0; k < static_cast<int>(c.rows); ++k) expected += expected_row(k, c.interval_ms / 1000.0) + "\n";
    EXPECT_EQ(csv, expected + "\n");
    EXPECT_EQ(opened(), std::vector<std::string>{DataLogging::getPath().string()});
    EXPECT_FALSE(progress_card().active_self()) << "the panel closes when the last package is in";
    EXPECT_EQ(message().empty(), !c.short_log) << message();
    // The link polls readings again.
    EXPECT_TRUE(step_until([this] { return usb->running_live_readings; }, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Logs, DeviceLogSizes,
    ::testing::Values(
        // 196 + 2 x 200 bytes: twelve records of 48, and 20 bytes of an incomplete thirteenth.
        LogCase{"ThreePackagesTwelveRecords", 3, 12, 12, 1000, true},
        // The controller's whole memory: a hundred records, stamped 1.00 to 100.00.
        LogCase{"TwentyFivePackages", DeviceLogDownload::USB_MAX_PACKAGES, 100, 100, 1000, false},
        LogCase{"HalfSecondInterval", DeviceLogDownload::USB_MAX_PACKAGES, 100, 100, 500, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The readings poll runs when the log is asked for. A board that answers one request at a time
// ends its log at the next request: nothing else may go out from the request to the last package.
TEST_F(DeviceLog, ALogAskedForWhileTheReadingsRunArrivesWhole) {
    ASSERT_TRUE(usb->running_live_readings);
    fake().faults.request_ends_log = true;
    fake().answers.device_log = device_log_packages(1000, records(100), DeviceLogDownload::USB_MAX_PACKAGES);
    start();
    ASSERT_TRUE(step_until([this] { return !download->Downloading(); }, 5)) << "still at " << percentage();
    EXPECT_EQ(download->packagesReceived, DeviceLogDownload::USB_MAX_PACKAGES);
    EXPECT_EQ(message(), "");
    const std::string csv = read_file(DataLogging::getPath());
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 100 + 1) << "header, a hundred rows, the end";
    // Afterwards the link polls the readings again.
    EXPECT_TRUE(step_until([this] { return usb->running_live_readings; }, 1));
}

TEST_F(DeviceLog, AMissingPackageEndsTheDownloadAfterFiveSeconds) {
    download->maxPackages = 3;
    auto packages = device_log_packages(1000, records(12), 3);
    packages.erase(packages.begin() + 1);
    fake().answers.device_log = packages;
    start();
    ASSERT_TRUE(step_until([this] { return download->packagesReceived == 2; }, 2));
    EXPECT_TRUE(progress_card().active_self());
    EXPECT_EQ(percentage(), "66%");
    EXPECT_FALSE(usb->running_live_readings) << "live readings pause while the log comes";
    const std::size_t heartbeats = fake().count(0x4D);
    harness.step(DeviceLogDownload::PACKAGE_TIMEOUT - 0.5);
    EXPECT_TRUE(download->Downloading()) << "still waiting";
    EXPECT_EQ(fake().count(0x4D), heartbeats) << "no connection check while the log comes";
    harness.step(1);
    EXPECT_FALSE(download->Downloading());
    EXPECT_FALSE(progress_card().active_self());
    EXPECT_EQ(message(), "The controller stopped sending its log. Check the cable, then try again.");
    EXPECT_FALSE(std::filesystem::exists(DataLogging::getPath()));
    EXPECT_TRUE(step_until([this] { return usb->running_live_readings; }, 1)) << "live readings resume";
    EXPECT_TRUE(usb->isConnected);
}

TEST_F(DeviceLog, ProgressShowsThePercentOfPackagesIn) {
    fake().answers.device_log.clear();  // the packages come from the test
    start();
    EXPECT_EQ(percentage(), "0%");
    const std::vector<std::uint8_t> package(DeviceLogDownload::USB_BYTES_PER_PACKAGE, 0xFD);
    for (int i = 0; i < 12; ++i) download->Receive_Package(package);
    EXPECT_EQ(percentage(), "48%");
    EXPECT_EQ(download->FullResponseHex.size(), 2u * (196 + 11 * 200));
    // A new download collects fresh text.
    start();
    EXPECT_EQ(percentage(), "0%");
    EXPECT_TRUE(download->FullResponseHex.empty());
}

TEST_F(DeviceLog, IsOfferedOnlyOverUsb) {
    usb->Close_Connection();
    Functions::Instance->isConnected_BT(true);
    start();
    EXPECT_FALSE(progress_card().active_self());
    EXPECT_EQ(message(), "Connect the controller with its USB cable to download its log.");
    Functions::Instance->isConnected_BT(false);
    // A package nobody asked for changes nothing.
    download->Receive_Package(std::vector<std::uint8_t>(200, 0));
    EXPECT_EQ(download->packagesReceived, 0);
}

}  // namespace

namespace {

// The DORV board records its four ports A, B, 1, 2: each column of the CSV names the sensor whose
// values it holds, a LED_PWM port included.
class DorvDeviceLog : public DeviceLog {
protected:
    void SetUp() override {
        fake().answers = testing_support::FakeController::zorvino();
        connect(testing_support::EditorBoard::Dorv, "A", 0);
    }
};

TEST_F(DorvDeviceLog, EachColumnIsNamedOverItsOwnValues) {
    std::vector<std::vector<std::uint8_t>> log;
    for (int k = 0; k < 100; ++k)
        log.push_back(device_log_record({{0x03, static_cast<std::uint8_t>(k % 2)}, {0xFD}, {0x01, 0x01, 0x35}, {0x08, 0x10}}));
    fake().answers.device_log = device_log_packages(1000, log, DeviceLogDownload::USB_MAX_PACKAGES);
    start();
    ASSERT_TRUE(step_until([this] { return !download->Downloading(); }, 5)) << "still at " << percentage();
    const std::string csv = read_file(DataLogging::getPath());
    const std::string header = csv.substr(0, csv.find('\n'));
    // Time, then A, B, C, 1, 2, 3, 4.
    EXPECT_EQ(header, "Time,TOUCH,EMPTY,NULL,IR_OBSTACLE,LED_PWM,NULL,NULL");
    EXPECT_NE(csv.find("\n1.00,0,,,1,,,\n2.00,1,,,1,,,\n"), std::string::npos) << csv.substr(0, 200);
}

}  // namespace
