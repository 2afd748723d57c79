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
    const std::vector<std::uint8_t> live(61, 79);  // full of "O" bytes, which are data here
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
    // Two closing brackets are not yet the end: the length says where it is.
    heard.reader.Read(bytes("]]"));
    EXPECT_TRUE(heard.items.empty());
    heard.reader.Read(bytes("]"));
    EXPECT_EQ(heard.items, std::vector<std::string>{"R"});
}

TEST(RobotReplyReader, AGarbledReplyIsDroppedAndTheNextOneRead) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bad;
    };
    auto corrupted = reply('R', std::vector<std::uint8_t>(61, 5));
    corrupted[20] ^= 0x40;
    auto unclosed = reply('?', std::vector<std::uint8_t>(24, 1));
    unclosed[unclosed.size() - 1] = 'x';
    auto huge = reply('?', std::vector<std::uint8_t>(24, 1));
    huge[6] = 0x7F;
    const Case cases[] = {
        {"a wrong checksum", corrupted},
        {"no closing brackets", unclosed},
        {"an impossible length", huge},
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
