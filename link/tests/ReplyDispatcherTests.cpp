// The reply dispatcher on payloads as the readers hand them over (hex text, last byte first).
#include "UsbLinkFixture.h"

#include "link/HexText.h"

namespace usb_test {
namespace {

// A payload in wire order, as the reader hands it over.
std::string handed_over(const std::string& text) {
    // "REV" is 52 45 56 on the wire and is handed over as "564552". Whole pairs are reversed, not
    // single digits. Text made from bytes has an even length, so the result is dereferenced
    // without a check.
    return *HexText::reverse_pairs(HexText::from_bytes(std::vector<std::uint8_t>(text.begin(), text.end())));
}

class ReplyDispatcher : public UsbLinkFixture {
protected:
    void SetUp() override { build(Edition::Veka, 0); }
};

TEST_F(ReplyDispatcher, HardwareRevisionMarks) {
    const std::pair<const char*, _hardware_revision> cases[] = {
        {"REV_A.0", _hardware_revision::ORVAN}, {"REV_B.0", _hardware_revision::TUSKOS},
        {"REV_C.0", _hardware_revision::ORVAN}, {"REV_F.0 ", _hardware_revision::TUSKOS},
        {"REV_D.0", _hardware_revision::TUSKOS},  // unknown: the previous revision stays
        {"", _hardware_revision::TUSKOS}};
    // HARDWARE_VERSION is static and carries over from one case to the next, so the order of the
    // table matters. The first four alternate, so each must really change the value, and the last
    // two rely on TUSKOS being left by the fourth.
    for (const auto& [text, revision] : cases) {
        hub->Check_Received_Command(handed_over(text), 0x02);
        EXPECT_EQ(Manager::HARDWARE_VERSION, revision) << text;
    }
}

TEST_F(ReplyDispatcher, HeartbeatBandsAndShortPayloads) {
    // The values sit on both sides of each limit: 4000 is FULL and 3999 HALF, 3701 HALF and 3700
    // LOW, 3101 LOW and 3100 EMPTY.
    const std::pair<const char*, BatteryState> cases[] = {{"0FA0", BatteryState::FULL}, {"0F9F", BatteryState::HALF},
                                                          {"0E75", BatteryState::HALF}, {"0E74", BatteryState::LOW},
                                                          {"0C1D", BatteryState::LOW},  {"0C1C", BatteryState::EMPTY}};
    for (const auto& [wire, state] : cases) {
        hub->Check_Received_Command(*HexText::reverse_pairs(wire), 0x4D);
        EXPECT_EQ(battery->state, state) << wire;
    }
    // One byte where two are needed: the battery still reads EMPTY, as the last case left it, and
    // the link still counts as connected.
    hub->Check_Received_Command("0F", 0x4D);
    EXPECT_EQ(battery->state, BatteryState::EMPTY);
    EXPECT_TRUE(battery->isConnected);
}

TEST_F(ReplyDispatcher, RepliesNobodyAskedForAreIgnored) {
    // A colour with no block waiting, a calibration result with no calibration under way.
    hub->Check_Received_Command("28140A", 0x3F);
    hub->Check_Received_Command("39", 0x21);
    hub->Check_Received_Command("00", 0x4B);
    hub->Check_Received_Command("0102", 0x3E);
    EXPECT_FALSE(functions->calibrating);
    EXPECT_EQ(functions->Find_IR_Threshold(0), "100");
}

TEST_F(ReplyDispatcher, CompassValuesAreStoredOnlyWhenTheyAreSix) {
    // Ten bytes make only five two-byte values, and the check below finds not even the first one
    // stored. Twelve bytes make six, stored as hex text in wire order, from "0102" to "0B0C".
    hub->Check_Received_Command(*HexText::reverse_pairs("0102030405060708090A"), 0x55);
    EXPECT_FALSE(engine::Settings::has_key("Compass_OffsetX"));
    hub->Check_Received_Command(*HexText::reverse_pairs("0102030405060708090A0B0C"), 0x55);
    EXPECT_EQ(engine::Settings::get_string("Compass_OffsetX"), "0102");
    EXPECT_EQ(engine::Settings::get_string("Compass_ScaleZ"), "0B0C");
}

}  // namespace
}  // namespace usb_test
