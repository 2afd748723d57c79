// Feeds arbitrary byte streams, cut into reads of arbitrary sizes, to the robot's reply reader and
// every reply it hands on to the parsers of its letter: nothing may crash or read past a reply,
// a reply handed on must be whole (opened by "[[[", closed by "]]]"; its length field is only
// logged, the content's own layout ends it), and the reader never keeps more than one unfinished
// reply and a read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "robot/Dataset.h"
#include "engine/core/Log.h"
#include "link/fuzz/FrameReaderFuzzInput.h"
#include "robot/RobotReplyReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::set_sink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    RobotReplyReader reader({
        .reply =
            [](std::uint8_t letter, std::span<const std::uint8_t> packet) {
                if (packet.size() < Dataset::REPLY_OVERHEAD || packet[0] != '[' || packet[1] != '[' || packet[2] != '[' ||
                    packet[7] != letter)
                    std::abort();
                for (std::size_t i = packet.size() - 3; i < packet.size(); ++i)
                    if (packet[i] != ']') std::abort();
                const auto content = packet.subspan(8, packet.size() - Dataset::REPLY_OVERHEAD);
                if (letter == '?' && content.size() != Dataset::WHO_AM_I_CONTENT) std::abort();
                if (letter == '?') Dataset::AnalyzePacket_WhoAmI(content);
                else if (letter == 'R') Dataset::AnalyzePacket_ReadLiveData(content);
                else if (letter != 'M') std::abort();
            },
        .acknowledged = [] {},
        .manual_steps =
            [](std::span<const std::uint8_t> digits) {
                if (digits.size() != 4) std::abort();
                Dataset::AnalyzePacket_ManualStepsAndDegrees(digits);
            },
    });
    frame_reader_fuzz::for_each_read(std::span(data, size), [&](std::span<const std::uint8_t> read) {
        reader.Read(read);
        if (reader.Pending() > Dataset::REPLY_OVERHEAD + 0xFFFF + frame_reader_fuzz::LARGEST_READ) std::abort();
    });
    return 0;
}
