// The ESP32 controllers' frames byte for byte as their layouts give them, and the parsers of the
// controller's payloads on examples and on damaged payloads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "ESP32Bytes.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"

namespace {

using esp32_test::bytes;
using esp32_test::frame;

// The Dataset functions under test read and fill the records that the scene holds, so the scene is
// loaded before each test. Removing the program file is harmless in tests that wrote none: remove
// just returns false for a missing file.
class ESP32Frames : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(file_); }
    std::filesystem::path program_file(const std::vector<std::uint8_t>& content) {
        // Binary mode keeps the line ends as given. The stream is a temporary, closed at the end
        // of this statement, so the file is complete before its path is returned.
        std::ofstream(file_, std::ios::binary).write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
        return file_;
    }

    esp32_test::RecordsScene scene;
    // One file per test: CTest runs the tests side by side.
    std::filesystem::path file_ = std::filesystem::temp_directory_path() /
                                  (std::string("zz_esp32_program_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                   "_" + std::to_string(::getpid()) + ".txt");
};

// The requests are spelled out here in full; the last check ties the literals to frame(), so that
// both ways of writing a frame agree: type WC, then REQWHO.
TEST_F(ESP32Frames, TextRequestsAreTheirFramesWithABlankAfterTheStart) {
    EXPECT_EQ(std::string(Dataset::ESP32_REQUEST_WHO_AM_I), "[[[<< WCREQWHO>>]]]");
    EXPECT_EQ(std::string(Dataset::ESP32_START_LIVE_DATA), "[[[<< WCREPSTART>>]]]");
    EXPECT_EQ(std::string(Dataset::ESP32_STOP_LIVE_DATA), "[[[<< WCREPEND>>]]]");
    EXPECT_EQ(std::string(Dataset::ESP32_REQUEST_PROGRAM), "[[[<< WCREQP>>]]]");
    EXPECT_EQ(bytes(Dataset::ESP32_REQUEST_WHO_AM_I), frame("WC", bytes("REQWHO")));
}

TEST_F(ESP32Frames, WriteDataAfterStartUpIsEightyZeroBytesInTheirFrame) {
    const std::vector<std::uint8_t> expected = {0x5B, 0x5B, 0x5B, 0x3C, 0x3C, 0x20, 0x57, 0x44};
    const auto packet = Dataset::ESP32CreateWriteDataPacket(Dataset::ESP32ConstructWriteDataPaylodCommand());
    // 8 bytes of start and type, 80 of payload and 5 of closing.
    ASSERT_EQ(packet.size(), 93u);
    EXPECT_EQ(std::vector<std::uint8_t>(packet.begin(), packet.begin() + 8), expected);
    EXPECT_TRUE(std::all_of(packet.begin() + 8, packet.begin() + 88, [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(std::vector<std::uint8_t>(packet.end() - 5, packet.end()), (std::vector<std::uint8_t>{0x3E, 0x3E, 0x5D, 0x5D, 0x5D}));
}

// Port k begins at byte 10 + 10k with its kind, and its nine data bytes follow. Port 0 thus takes
// bytes 10 to 19, and port 6 has its kind at 70 and its last data byte at 79, the end of the
// payload.
TEST_F(ESP32Frames, WriteDataCarriesStatusThenEachPortsKindAndNineDataBytes) {
    esp32_data& written = scene.records().ESP32WriteData;
    written.deviceStatus = 0xA0;
    written.sarventoLedB = 0xA9;
    written.RJPorts[0].deviceTypeOnPortAndCharacteristics = 3;
    written.RJPorts[0].dataFromDevice[0] = 60;
    written.RJPorts[6].deviceTypeOnPortAndCharacteristics = 10;
    written.RJPorts[6].dataFromDevice[8] = 0x99;
    // All other bytes stay zero, so a field written to a wrong place fails the comparison as well.
    std::vector<std::uint8_t> payload(80, 0);
    payload[0] = 0xA0;
    payload[9] = 0xA9;
    payload[10] = 3;
    payload[11] = 60;
    payload[70] = 10;
    payload[79] = 0x99;
    EXPECT_EQ(Dataset::ESP32ConstructWriteDataPaylodCommand(), payload);
    EXPECT_EQ(Dataset::ESP32CreateWriteDataPacket(payload), frame("WD", payload));
}

TEST_F(ESP32Frames, TheProgramFrameCarriesTheFileUntouched) {
    // A byte-order mark, both line ends and a character beyond ASCII stay as stored.
    const std::vector<std::uint8_t> script = {0xEF, 0xBB, 0xBF, 'M', ':', '1', '\r', '\n', 'L', 0xC3, 0xA9, '\n'};
    EXPECT_EQ(Dataset::ESP32CreateVYNProgramPacket(program_file(script)), frame("WP", script));
    // An empty file still gives a frame, 8 bytes of start and 5 of closing, whereas a file that
    // does not exist gives no packet at all. Callers can tell the two apart.
    const auto empty = Dataset::ESP32CreateVYNProgramPacket(program_file({}));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 13u);
    EXPECT_FALSE(Dataset::ESP32CreateVYNProgramPacket(file_.string() + ".missing"));
}

// The payload holds the letters at 0 and 1, characteristics at 2, hardware at 3 and 4, firmware at
// 5 and 6, unread bytes at 7 to 9, the Wi-Fi address at 10 to 15, the serial number at 16 to 25
// and the name from 26 up to a zero byte.
TEST_F(ESP32Frames, AWhoAmIFillsEveryFieldAndIgnoresWhatFollowsTheName) {
    ASSERT_TRUE(Dataset::ESP32AnalyzePacketWhoAmI(esp32_test::veka_who_am_i()));
    const esp32_who_am_i_data& who = scene.records().ESP32WhoAmIData;
    EXPECT_EQ(who.deviceType, ESP32DeviceType::VEKA);
    EXPECT_EQ(who.deviceCharacteristics, 1);
    EXPECT_EQ(who.hardwareVersion, 2);
    EXPECT_EQ(who.hardwareSubVersion, 0);
    EXPECT_EQ(who.firmwareVersion, 2);
    EXPECT_EQ(who.firmwareSubVersion, 10);
    EXPECT_EQ(who.wifiMacAddress, (std::array<std::uint8_t, 6>{0x24, 0x6F, 0x28, 0x01, 0x02, 0x03}));
    EXPECT_EQ(std::string(who.serialNumber.begin(), who.serialNumber.end()), "ZZ00000042");
    EXPECT_EQ(who.deviceName, "Classroom 3");
}

TEST_F(ESP32Frames, WhoAmIEditionsAndDamagedReplies) {
    auto with_letters = [](const std::string& letters) {
        auto payload = esp32_test::veka_who_am_i();
        payload[0] = static_cast<std::uint8_t>(letters[0]);
        payload[1] = static_cast<std::uint8_t>(letters[1]);
        return payload;
    };
    esp32_who_am_i_data& who = scene.records().ESP32WhoAmIData;
    // Has to come before the known letters: the record still says NONE, which shows that unknown
    // letters leave the type alone.
    ASSERT_TRUE(Dataset::ESP32AnalyzePacketWhoAmI(with_letters("XX")));
    EXPECT_EQ(who.deviceType, ESP32DeviceType::NONE) << "no known controller has answered yet";
    EXPECT_EQ(who.deviceName, "Classroom 3") << "the other fields are still filled";
    // The order matters, since SARVENTO comes last and is the edition that the unknown letters
    // below must leave in place.
    for (const auto& [letters, type] : {std::pair{"SK", ESP32DeviceType::SKARN}, {"DV", ESP32DeviceType::DORV},
                                        {"VK", ESP32DeviceType::VEKA}, {"SV", ESP32DeviceType::SARVENTO}}) {
        ASSERT_TRUE(Dataset::ESP32AnalyzePacketWhoAmI(with_letters(letters)));
        EXPECT_EQ(who.deviceType, type) << letters;
    }
    ASSERT_TRUE(Dataset::ESP32AnalyzePacketWhoAmI(with_letters("??")));
    EXPECT_EQ(who.deviceType, ESP32DeviceType::SARVENTO) << "the last known edition stays";

    // A name of no bytes.
    auto unnamed = esp32_test::veka_who_am_i();
    // 26 fixed bytes and the name's zero byte make the shortest reply that is accepted. Byte 26
    // held the first letter of the name and is overwritten with that zero.
    unnamed.resize(27);
    unnamed[26] = 0;
    ASSERT_TRUE(Dataset::ESP32AnalyzePacketWhoAmI(unnamed));
    EXPECT_EQ(who.deviceName, "");

    // Too short for its layout, or a name that never ends: nothing changes.
    who.deviceName = "kept";
    auto short_reply = esp32_test::veka_who_am_i();
    // One byte less than the shortest valid reply: the fixed fields are whole, but there is no
    // room for the name's end.
    short_reply.resize(26);
    EXPECT_FALSE(Dataset::ESP32AnalyzePacketWhoAmI(short_reply));
    auto unterminated = esp32_test::veka_who_am_i();
    // Leaves the fixed fields and four letters of the name without a zero byte after them.
    unterminated.resize(30);
    EXPECT_FALSE(Dataset::ESP32AnalyzePacketWhoAmI(unterminated));
    EXPECT_EQ(who.deviceName, "kept");
}

TEST_F(ESP32Frames, LiveDataFillsStatusAndPortsOnceAndAShortPayloadChangesNothing) {
    int analysed = 0;
    auto subscription = EventManager::OnLiveDataAnalyzedESP32.add([&] { ++analysed; });
    auto payload = esp32_test::counting_live_data();
    payload.push_back(0xFF);  // beyond the 80th byte: not read
    ASSERT_TRUE(Dataset::ESP32AnalyzePacketReadLiveData(payload));
    // A reference to the live record, so the last check below sees whether a refused payload
    // changed it.
    const esp32_data& live = scene.records().ESP32ReadLiveData;
    EXPECT_EQ(analysed, 1);
    // Byte i holds i + 1, so each expected value is one more than the field's offset: sarventoLedB
    // reads 10 and lies at byte 9.
    EXPECT_EQ(live.deviceStatus, 1);
    EXPECT_EQ(live.batteryStatus, 2);
    EXPECT_EQ(live.buttonsState3, 7);
    EXPECT_EQ(live.sarventoLedB, 10);
    // For k = 6 the values are 71, 72 and 80; the last is the 80th byte, so the 0xFF behind it was
    // not taken.
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(live.RJPorts[k].deviceTypeOnPortAndCharacteristics, 11 + 10 * k) << k;
        EXPECT_EQ(live.RJPorts[k].dataFromDevice[0], 12 + 10 * k) << k;
        EXPECT_EQ(live.RJPorts[k].dataFromDevice[8], 20 + 10 * k) << k;
    }
    // Port 1 begins with 21, which is 0x15, so its kind is 5.
    EXPECT_EQ(live.RJPorts[1].kind(), (21 & 0x0F)) << "the high four bits are the characteristics";

    // One byte short and all zeros: had any of it been stored, deviceStatus would no longer be 1.
    EXPECT_FALSE(Dataset::ESP32AnalyzePacketReadLiveData(std::vector<std::uint8_t>(79, 0)));
    EXPECT_FALSE(Dataset::ESP32AnalyzePacketReadLiveData(bytes("\r\n")));
    EXPECT_EQ(analysed, 1);
    EXPECT_EQ(live.deviceStatus, 1);
}

}  // namespace
