#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EngineHarness.h"
#include "link/FrameReader.h"
#include "link/HexText.h"
#include "FakeController.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Received = std::vector<std::pair<int, std::string>>;  // command, payload text (last byte first)

Bytes frame(std::uint8_t command, const Bytes& data, std::uint16_t address = 0x0002) {
    return testing_support::FakeController::frame(address, command, data);
}

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

Bytes slice(const Bytes& bytes, std::size_t from, std::size_t to) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

// Reads chunks without a watchdog: what the stream alone decides.
Received read_chunks(const std::vector<Bytes>& chunks) {
    Received got;
    FrameReader reader([&](const std::string& payload, std::uint8_t command) { got.emplace_back(command, payload); });
    for (const Bytes& chunk : chunks) reader.Read_Bytes(chunk);
    return got;
}

const Bytes kHeartbeat = frame(0x4D, {0x0F, 0xA0});
const Bytes kVersion = frame(0x03, {'V', '1'});
const Bytes kEmpty = frame(0x39, {});
const Bytes kStarsInData = frame(0x3C, {0x2A, 0x2A, 0x05});

Bytes bad_crc(Bytes f) {
    f.back() ^= 0x55;
    return f;
}

struct StreamCase {
    const char* name;
    std::vector<Bytes> chunks;
    Received expected;
};

class FrameStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(FrameStream, HandsOnTheGoodFramesInOrder) { EXPECT_EQ(read_chunks(GetParam().chunks), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Reader, FrameStream,
    ::testing::Values(
        StreamCase{"PayloadComesLastByteFirst", {frame(0x4D, {0x0F, 0x47})}, {{0x4D, "470F"}}},
        StreamCase{"LengthZeroGivesEmptyText", {kEmpty}, {{0x39, ""}}},
        StreamCase{"TwoFramesInOneRead", {join({kHeartbeat, kVersion})}, {{0x4D, "A00F"}, {0x03, "3156"}}},
        StreamCase{"SplitOverThreeReads",
                   {slice(kVersion, 0, 3), slice(kVersion, 3, 9), slice(kVersion, 9, kVersion.size())},
                   {{0x03, "3156"}}},
        // The second frame's first half arrives with the first frame: it must not be lost.
        StreamCase{"SecondFrameStartsInTheSameRead",
                   {join({kHeartbeat, slice(kVersion, 0, 5)}), slice(kVersion, 5, kVersion.size())},
                   {{0x4D, "A00F"}, {0x03, "3156"}}},
        StreamCase{"StartBytesInsideDataAreData", {kStarsInData}, {{0x3C, "052A2A"}}},
        StreamCase{"GarbageAndALoneStartByteBeforeAFrame",
                   {join({Bytes{0x00, 0x13, 0x2A, 0x07, 0xFF}, kHeartbeat})},
                   {{0x4D, "A00F"}}},
        StreamCase{"GarbageInItsOwnRead", {Bytes{0x11, 0x2A, 0x00}, kHeartbeat}, {{0x4D, "A00F"}}},
        StreamCase{"BadCrcDropsOnlyThatFrame", {join({bad_crc(kHeartbeat), kVersion})}, {{0x03, "3156"}}},
        StreamCase{"BadCrcThenAFrameSplitAcrossReads",
                   {join({bad_crc(kHeartbeat), slice(kVersion, 0, 4)}), slice(kVersion, 4, kVersion.size())},
                   {{0x03, "3156"}}},
        // A corrupted length far above any reply: reading starts again with the next frame.
        StreamCase{"AbsurdLengthResetsAtOnce",
                   {join({Bytes{0x2A, 0x2A, 0x02, 0x00, 0x3C, 0x00, 0xFF, 0xFF}, kHeartbeat})},
                   {{0x4D, "A00F"}}},
        StreamCase{"AbsurdLengthInItsOwnRead",
                   {Bytes{0x2A, 0x2A, 0x02, 0x00, 0x3C, 0x00, 0x01, 0x40}, kVersion},
                   {{0x03, "3156"}}},
        // A stray start byte must not shift the next frame by one byte.
        StreamCase{"StrayStartByteBeforeAFrame", {join({Bytes{0x2A}, kHeartbeat})}, {{0x4D, "A00F"}}},
        StreamCase{"StrayStartBytesBeforeAFrame", {join({Bytes{0x2A, 0x2A, 0x2A}, kHeartbeat})}, {{0x4D, "A00F"}}},
        StreamCase{"StrayStartByteInItsOwnRead", {Bytes{0x2A}, kHeartbeat}, {{0x4D, "A00F"}}},
        StreamCase{"StrayStartByteBetweenFrames",
                   {join({kVersion, Bytes{0x2A}, kHeartbeat})},
                   {{0x03, "3156"}, {0x4D, "A00F"}}},
        StreamCase{"StrayStartByteEndsARead",
                   {join({kVersion, Bytes{0x2A}}), slice(kHeartbeat, 0, 3), slice(kHeartbeat, 3, kHeartbeat.size())},
                   {{0x03, "3156"}, {0x4D, "A00F"}}},
        StreamCase{"AnyAddressIsRead", {frame(0x01, {'Q'}, 0xFFFF)}, {{0x01, "51"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameReader, BadCrcIsLoggedAsAProblem) {
    testing_support::EngineHarness harness;
    read_chunks({bad_crc(kHeartbeat)});
    EXPECT_TRUE(harness.logged("Problem"));
}

TEST(FrameReader, KeepsOnlyTheUnfinishedFrameBetweenReads) {
    FrameReader reader([](const std::string&, std::uint8_t) {});
    reader.Read_Bytes(join({Bytes{0x01, 0x02}, kHeartbeat, slice(kVersion, 0, 4)}));
    EXPECT_EQ(reader.temporary_bytes_list(), slice(kVersion, 0, 4));
    reader.Read_Bytes(Bytes{0x55, 0x66});  // garbage with no frame in it is not kept
    EXPECT_EQ(reader.temporary_bytes_list().size(), 6u);
    reader.clear();
    EXPECT_TRUE(reader.temporary_bytes_list().empty());
}

TEST(FrameReader, ClearDuringAHandOffStopsThePass) {
    std::vector<int> commands;
    FrameReader* self = nullptr;
    FrameReader reader([&](const std::string&, std::uint8_t command) {
        commands.push_back(command);
        self->clear();  // the link closed while handling the first frame
    });
    self = &reader;
    reader.Read_Bytes(join({kHeartbeat, kVersion}));
    EXPECT_EQ(commands, std::vector<int>{0x4D});
    EXPECT_TRUE(reader.temporary_bytes_list().empty());
}

// A reply the link fails to handle must not stay in the buffer: it would be handed on again by
// every later pass while the buffer grows.
TEST(FrameReader, HandOffThatThrowsLosesOnlyItsOwnFrame) {
    testing_support::EngineHarness harness;
    Received got;
    FrameReader reader([&](const std::string& payload, std::uint8_t command) {
        got.emplace_back(command, payload);
        if (command == 0x4D) throw std::runtime_error("battery panel is gone");
    });
    reader.Read_Bytes(join({kHeartbeat, kVersion, slice(kEmpty, 0, 4)}));
    EXPECT_TRUE(harness.logged("Reply 4D could not be handled: battery panel is gone"));
    EXPECT_EQ(reader.temporary_bytes_list(), slice(kEmpty, 0, 4));
    reader.Read_Bytes(slice(kEmpty, 4, kEmpty.size()));
    EXPECT_TRUE(reader.temporary_bytes_list().empty());
    reader.Read_Bytes(kVersion);
    EXPECT_EQ(got, (Received{{0x4D, "A00F"}, {0x03, "3156"}, {0x39, ""}, {0x03, "3156"}}));
}

// Whatever escapes the hand-off, the frame it was given is already spent.
TEST(FrameReader, FailureThatEscapesTheHandOffLeavesTheFrameSpent) {
    Received got;
    bool fail = true;
    FrameReader reader([&](const std::string& payload, std::uint8_t command) {
        got.emplace_back(command, payload);
        if (std::exchange(fail, false)) throw 7;  // not a std::exception: the reader does not catch it
    });
    EXPECT_ANY_THROW(reader.Read_Bytes(join({kHeartbeat, slice(kVersion, 0, 3)})));
    EXPECT_EQ(reader.temporary_bytes_list(), slice(kVersion, 0, 3));
    reader.Read_Bytes(slice(kVersion, 3, kVersion.size()));
    EXPECT_TRUE(reader.temporary_bytes_list().empty());
    EXPECT_EQ(got, (Received{{0x4D, "A00F"}, {0x03, "3156"}}));
}

// A link component that owns a reader whose watchdog runs on its delayed calls.
class ReaderHost : public engine::Component {
public:
    FrameReader reader{[this](const std::string& payload, std::uint8_t command) { got.emplace_back(command, payload); },
                       this};
    Received got;
};

class FrameReaderWatchdog : public ::testing::Test {
protected:
    testing_support::EngineHarness harness{0.05};
    ReaderHost& host = engine::SceneObject::create("Link").add_component<ReaderHost>();
};

TEST_F(FrameReaderWatchdog, DropsAFrameThatStopsArrivingAfterOneSecond) {
    host.reader.Read_Bytes(slice(kVersion, 0, 9));
    harness.step(0.8);
    EXPECT_FALSE(host.reader.temporary_bytes_list().empty());
    harness.step(0.3);
    EXPECT_TRUE(host.reader.temporary_bytes_list().empty());
    EXPECT_TRUE(harness.logged("Reset State"));
    // The next frame is read on its own, not glued to the lost bytes.
    host.reader.Read_Bytes(kHeartbeat);
    EXPECT_EQ(host.got, (Received{{0x4D, "A00F"}}));
}

TEST_F(FrameReaderWatchdog, CompletedFrameCancelsEveryPendingWatchdog) {
    host.reader.Read_Bytes(slice(kVersion, 0, 3));
    harness.step(0.3);
    host.reader.Read_Bytes(slice(kVersion, 3, 7));
    harness.step(0.3);
    host.reader.Read_Bytes(slice(kVersion, 7, kVersion.size()));
    EXPECT_FALSE(host.is_invoking("State_Timer"));
    harness.step(2.0);
    EXPECT_FALSE(harness.logged("Reset State"));
    EXPECT_EQ(host.got, (Received{{0x03, "3156"}}));
}

TEST_F(FrameReaderWatchdog, LoneStartByteLeavesNoWatchdogBehind) {
    host.reader.Read_Bytes(Bytes{0x2A, 0x00});
    EXPECT_FALSE(host.is_invoking("State_Timer"));
}

// The link closes in the middle of a frame and the next connection's first reply arrives in two
// reads, the second after the old frame's watchdog time.
TEST_F(FrameReaderWatchdog, ClearCancelsThePendingWatchdog) {
    host.reader.Read_Bytes(slice(kVersion, 0, 6));  // watchdog due at t = 1.0
    harness.step(0.5);
    host.reader.clear();
    EXPECT_FALSE(host.is_invoking("State_Timer"));
    host.reader.Read_Bytes(slice(kHeartbeat, 0, 5));
    harness.step(0.6);  // t = 1.1: past the old watchdog, before the new frame's own
    EXPECT_FALSE(harness.logged("Reset State"));
    host.reader.Read_Bytes(slice(kHeartbeat, 5, kHeartbeat.size()));
    EXPECT_EQ(host.got, (Received{{0x4D, "A00F"}}));
}

TEST_F(FrameReaderWatchdog, WatchdogOfALostFrameDoesNotCutTheNextOne) {
    // Two passes over a lost frame schedule two watchdog calls (due at 1.0 s and 1.5 s).
    host.reader.Read_Bytes(slice(kVersion, 0, 4));
    harness.step(0.5);
    host.reader.Read_Bytes(slice(kVersion, 4, 6));
    harness.step(0.7);  // t = 1.2: the first call has reset the reader
    EXPECT_TRUE(host.reader.temporary_bytes_list().empty());
    host.reader.Read_Bytes(slice(kHeartbeat, 0, 5));
    harness.step(0.5);  // t = 1.7: past the second call's time
    host.reader.Read_Bytes(slice(kHeartbeat, 5, kHeartbeat.size()));
    EXPECT_EQ(host.got, (Received{{0x4D, "A00F"}}));
}

}  // namespace
