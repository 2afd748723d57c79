// The reader of the ESP32 controller's byte stream: frames in any cut of reads, line ends and
// noise between them, and frames cut off, too long or never closed dropped without the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ESP32Bytes.h"
#include "robot/ESP32FrameReader.h"

namespace {

using esp32_test::bytes;
using esp32_test::frame;

// Owns a copy of the payload; the defaulted comparison lets whole lists of frames be compared at
// once.
struct Frame {
    std::string types;
    std::vector<std::uint8_t> payload;
    bool operator==(const Frame&) const = default;
};

// Feeds bytes to a reader whose callback appends each frame to frames, so a test compares what
// came out, in order, with what went in.
class ESP32Reader : public ::testing::Test {
protected:
    void read(const std::vector<std::uint8_t>& piece) { reader.Read(piece); }
    // The stream read in pieces of n bytes.
    void read_in_pieces(const std::vector<std::uint8_t>& stream, std::size_t n) {
        // The last piece is cut to what is left, since a subspan may not reach past the end: a
        // frame of 93 bytes in pieces of 64 is read as 64 and then 29.
        for (std::size_t i = 0; i < stream.size(); i += n)
            reader.Read(std::span(stream).subspan(i, std::min(n, stream.size() - i)));
    }
    static std::vector<std::uint8_t> then(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    std::vector<Frame> frames;
    ESP32FrameReader reader{[this](std::uint8_t t1, std::uint8_t t2, std::span<const std::uint8_t> payload) {
        // The payload arrives as a view, so its bytes are copied here to stay valid after the
        // callback returns.
        frames.push_back({std::string{static_cast<char>(t1), static_cast<char>(t2)}, {payload.begin(), payload.end()}});
    }};
};

TEST_F(ESP32Reader, WholeFramesWithOrWithoutLineEndsInAnyCutOfReads) {
    const auto live = esp32_test::counting_live_data();
    const auto who = esp32_test::veka_who_am_i();
    // Line ends follow only the first frame; the other two adjoin directly. The line end inside
    // the RP payload belongs to it and has to come out with it.
    const auto stream = then(then(then(frame("RD", live), bytes("\r\n")), frame("RW", who)), frame("RP", bytes("M:1\n")));
    const std::vector<Frame> expected = {{"RD", live}, {"RW", who}, {"RP", bytes("M:1\n")}};
    for (std::size_t piece : {stream.size(), std::size_t{1}, std::size_t{3}, std::size_t{7}, std::size_t{64}}) {
        frames.clear();
        read_in_pieces(stream, piece);
        EXPECT_EQ(frames, expected) << "pieces of " << piece;
        EXPECT_EQ(reader.Pending(), 0u);
    }
    // A line end alone, after a frame, is nothing.
    read(bytes("\r\n"));
    EXPECT_EQ(frames.size(), expected.size());
}

TEST_F(ESP32Reader, LiveDataHoldingFrameMarksIsReadByItsSize) {
    auto live = esp32_test::counting_live_data();
    const auto marks = bytes("[[[<<>>]]]");
    // The marks cover payload bytes 20 to 29. A reader that searched for the closing would find it
    // at byte 25 and hand on 25 bytes instead of 80.
    std::copy(marks.begin(), marks.end(), live.begin() + 20);
    read_in_pieces(frame("RD", live), 5);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].payload, live);
}

TEST_F(ESP32Reader, NoiseBetweenFramesIsSkipped) {
    const auto live = esp32_test::counting_live_data();
    // The noise holds a closing and three opening brackets, neither of which may start a frame.
    // The four bytes at the end are the first half of a frame start; the next read brings the
    // other four, hence 8 pending.
    read(then(then(bytes("boot:0x13 >>]]] [[[ x\r\n"), frame("RD", live)), bytes("[[[<")));
    read(then(bytes("< WD"), bytes("")));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].types, "RD");
    EXPECT_EQ(reader.Pending(), 8u) << "a frame start split over two reads waits for its frame";
}

TEST_F(ESP32Reader, DamagedFramesAreDroppedAndTheNextIsRead) {
    const auto live = esp32_test::counting_live_data();
    const auto who = esp32_test::veka_who_am_i();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> damaged;
    };
    auto cut = [](std::vector<std::uint8_t> whole, std::size_t keep) {
        whole.resize(keep);
        return whole;
    };
    // 83 payload bytes: where the closing belongs, after the 80th, stand 1, 2 and 3.
    auto longer = live;
    longer.insert(longer.end(), {1, 2, 3});
    const Case cases[] = {
        {"live data cut off", cut(frame("RD", live), 50)},
        {"live data too long", frame("RD", longer)},
        {"live data never closed", cut(frame("RD", live), 88)},
        {"who-am-I cut off", cut(frame("RW", who), 30)},
        {"who-am-I closed too early", frame("RW", bytes("VK\x01"))},
        {"program never closed", cut(frame("RP", bytes("M:1\nL:2\n")), 14)},
        {"a frame start alone", bytes("[[[<<")},
    };
    // Two good frames follow each damaged one without a gap, so a reader that took their first
    // bytes for the rest of the damaged frame would lose one.
    for (const Case& c : cases) {
        frames.clear();
        // Drops whatever the case before left pending, so each case starts from an empty reader.
        reader.Clear();
        read_in_pieces(then(then(c.damaged, frame("RD", live)), frame("RW", who)), 9);
        const std::vector<Frame> expected = {{"RD", live}, {"RW", who}};
        EXPECT_EQ(frames, expected) << c.what;
    }
}

// The start plus MAX_PENDING further bytes is more than the bound allows. The reader has to let go
// of some of it and still recognise the frame that comes next.
TEST_F(ESP32Reader, AFrameThatNeverClosesIsNotKeptBeyondTheBound) {
    read(frame("RP", {}));
    frames.clear();
    read(bytes("[[[<< RP"));
    read(std::vector<std::uint8_t>(ESP32FrameReader::MAX_PENDING, 'a'));
    EXPECT_LE(reader.Pending(), ESP32FrameReader::MAX_PENDING);
    read(frame("RW", esp32_test::veka_who_am_i()));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].types, "RW");
}

}  // namespace
