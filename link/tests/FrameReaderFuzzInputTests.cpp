/*
 * Checks the fuzzer's input format from both ends. The seeds are replayed through a real
 * FrameReader, and a plain stream is packed by as_reads and unpacked again. Both tests go through
 * for_each_read, which cuts an input into the reads its callback sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "link/FrameReader.h"
#include "link/fuzz/FrameReaderFuzzInput.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The fuzzer starts from the seeds: each must reach the hand-off with its own command.
TEST(FrameReaderFuzzSeeds, EachSeedHandsOnOneFrameOfItsCommand) {
    std::vector<std::uint8_t> commands;
    for (const auto& seed : frame_reader_fuzz::seeds()) {
        SCOPED_TRACE(seed.name);
        std::vector<std::pair<std::uint8_t, std::string>> got;
        FrameReader reader([&](const std::string& payload, std::uint8_t command) { got.emplace_back(command, payload); });
        int reads = 0;
        frame_reader_fuzz::for_each_read(seed.input, [&](std::span<const std::uint8_t> read) {
            reader.Read_Bytes(read);
            ++reads;
        });
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].second, "FF");
        EXPECT_GT(reads, 1);  // the frame crosses a read boundary
        EXPECT_TRUE(reader.temporary_bytes_list().empty());
        commands.push_back(got[0].first);
    }
    // Order counts as well as content: the seeds must follow COMMAND_TABLE entry by entry.
    EXPECT_EQ(commands, Bytes(Constants::COMMAND_TABLE.begin(), Constants::COMMAND_TABLE.end()));
}

TEST(FrameReaderFuzzSeeds, ReadsGiveBackTheStream) {
    Bytes stream(150);
    // The bytes run 0, 7, 14 and so on modulo 256. No value repeats within 150 bytes, so a lost,
    // doubled or swapped read changes the result.
    for (std::size_t i = 0; i < stream.size(); ++i) stream[i] = static_cast<std::uint8_t>(i * 7);
    for (std::size_t read_size : {std::size_t{1}, std::size_t{6}, std::size_t{63}, frame_reader_fuzz::LARGEST_READ}) {
        SCOPED_TRACE(read_size);
        Bytes again;
        frame_reader_fuzz::for_each_read(frame_reader_fuzz::as_reads(stream, read_size),
                                         [&](std::span<const std::uint8_t> read) {
                                             // Only an upper bound, since the last read may be
                                             // shorter: 150 bytes in reads of 63 leave 24.
                                             EXPECT_LE(read.size(), read_size);
                                             again.insert(again.end(), read.begin(), read.end());
                                         });
        EXPECT_EQ(again, stream);
    }
}

}  // namespace
