// Replies read from a byte stream that a serial line cuts anywhere, with noise and garbled
// replies among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeRobot.h"
#include "RobotBytes.h"
#include "robot/RobotReplyReader.h"

namespace {

using robot_test::bytes;
using robot_test::joined;
using testing_support::FakeRobot;

// What the reader made of the stream: "?" for a who-am-I reply, "R", "M", "O" for an
// acknowledgement, "MS1418" for manual steps.
struct Heard {
    std::vector<std::string> items;
    RobotReplyReader reader{{
        .reply = [this](std::uint8_t letter, std::span<const std::uint8_t>) { items.push_back(std::string(1, static_cast<char>(letter))); },
        .acknowledged = [this] { items.push_back("O"); },
        .manual_steps = [this](std::span<const std::uint8_t> d) { items.push_back("MS" + std::string(d.begin(), d.end())); },
    }};

    void feed(const std::vector<std::uint8_t>& stream, std::size_t piece) {
        for (std::size_t at = 0; at < stream.size(); at += piece)
            reader.Read(std::span(stream).subspan(at, std::min(piece, stream.size() - at)));
    }
};

std::vector<std::uint8_t> reply(char letter, const std::vector<std::uint8_t>& content) {
    return FakeRobot::reply(letter, content, 2, 9);
}

TEST(RobotReplyReader, RepliesComeOutWholeHoweverTheLineCutsThem) {
    // Readings full of "O" bytes, which are data here, and no module.
    std::vector<std::uint8_t> live(61, 79);
    live[60] = 0;
    const auto stream = joined(joined(joined(reply('?', std::vector<std::uint8_t>(24, 1)), bytes("OK\r\n")), reply('R', live)),
                               bytes("MS1418\r\n"));
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{13}, stream.size()}) {
        SCOPED_TRACE(piece);
        Heard heard;
        heard.feed(stream, piece);
        EXPECT_EQ(heard.items, (std::vector<std::string>{"?", "O", "R", "MS1418"}));
        EXPECT_EQ(heard.reader.Pending(), 0u);
    }
}

TEST(RobotReplyReader, AHalfReceivedReplyWaitsForItsEnd) {
    Heard heard;
    const auto whole = reply('R', std::vector<std::uint8_t>(61, 0));
    heard.feed(std::vector<std::uint8_t>(whole.begin(), whole.end() - 3), whole.size());
    // Two closing brackets are not yet the end: the content's layout says where it is.
    heard.reader.Read(bytes("]]"));
    EXPECT_TRUE(heard.items.empty());
    heard.reader.Read(bytes("]"));
    EXPECT_EQ(heard.items, std::vector<std::string>{"R"});
}

// The robot's firmware may fill the length field and the checksum as it likes: whatever they
// say, each reply comes out with its own content, however the line cuts it.
TEST(RobotReplyReader, ALengthFieldAndChecksumThatDisagreeWithTheContentRefuseNoReply) {
    // A live-data content that lists an IR module (three bytes) and a touch module (two), with
    // closing brackets and "[[[" among its readings.
    std::vector<std::uint8_t> live(61, ']');
    live[10] = live[11] = live[12] = '[';
    live[60] = 2;
    live.insert(live.end(), {0x31, 0x10, 60, 0x1A, 0x10});
    const std::string text = "MOVESTEPFORWARD:0,0,0,80,0\nENDPROGRAM\nq1w2e3==";
    const struct {
        const char* what;
        FakeRobot::ReplyFields fields;
        std::vector<std::size_t> pieces;
    } shapes[] = {
        {"right", {}, {1, 9, 4096}},
        {"zero", {0, 0}, {1, 9, 4096}},
        {"too long", {0xFFFF, 0x1234}, {1, 9, 4096}},
        {"too short", {3, 0}, {1, 9, 4096}},
        {"a checksum of closing brackets", {std::nullopt, 0x5D5D}, {1, 9, 4096}},
        // Without a length, a checksum of brackets is told from the closing only when the read
        // does not end among them.
        {"no length and a checksum of closing brackets", {0, 0x5D5D}, {4096}},
    };
    for (const auto& shape : shapes)
        for (std::size_t piece : shape.pieces) {
            SCOPED_TRACE(std::string(shape.what) + ", pieces of " + std::to_string(piece));
            std::vector<std::vector<std::uint8_t>> contents;
            RobotReplyReader reader{{.reply = [&](std::uint8_t, std::span<const std::uint8_t> packet) {
                contents.emplace_back(packet.begin() + 8, packet.end() - 5);
            }}};
            const auto stream = joined(joined(FakeRobot::reply('?', std::vector<std::uint8_t>(24, 7), 2, 9, shape.fields),
                                              FakeRobot::reply('R', live, 2, 9, shape.fields)),
                                       FakeRobot::reply('M', bytes(text), 2, 9, shape.fields));
            for (std::size_t at = 0; at < stream.size(); at += piece)
                reader.Read(std::span(stream).subspan(at, std::min(piece, stream.size() - at)));
            ASSERT_EQ(contents.size(), 3u);
            EXPECT_EQ(contents[0], std::vector<std::uint8_t>(24, 7));
            EXPECT_EQ(contents[1], live);
            EXPECT_EQ(contents[2], bytes(text));
            EXPECT_EQ(reader.Pending(), 0u);
        }
}

TEST(RobotReplyReader, AGarbledReplyIsDroppedAndTheNextOneRead) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bad;
    };
    auto unclosed = reply('?', std::vector<std::uint8_t>(24, 1));
    unclosed[unclosed.size() - 1] = 'x';
    auto cut_short = reply('R', std::vector<std::uint8_t>(61, 5));
    cut_short.erase(cut_short.begin() + 30, cut_short.begin() + 40);
    auto program_unclosed = reply('M', bytes("MOVESTEPBACK:0,0,0,80,0\n"));
    program_unclosed.resize(program_unclosed.size() - 3);
    const Case cases[] = {
        {"no closing brackets", unclosed},
        {"a reply cut short", cut_short},
        {"a program never closed", program_unclosed},
        {"an unknown letter", reply('Z', {1, 2, 3})},
        {"noise", bytes("hello\r\n\x01\x02")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Heard heard;
        heard.feed(joined(c.bad, reply('?', std::vector<std::uint8_t>(24, 1))), 7);
        EXPECT_EQ(heard.items, std::vector<std::string>{"?"});
    }
}

TEST(RobotReplyReader, AnEmptyReplyContentIsAReplyToo) {
    Heard heard;
    heard.feed(reply('M', {}), 3);
    EXPECT_EQ(heard.items, std::vector<std::string>{"M"});
}

}  // namespace
