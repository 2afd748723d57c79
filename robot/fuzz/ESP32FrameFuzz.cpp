// Feeds arbitrary byte streams, cut into reads of arbitrary sizes, to the ESP32 frame reader and
// every frame it hands on to the parsers of its type: nothing may crash or read past a frame, a
// live-data frame handed on carries exactly its 80 bytes, and the reader never keeps more than its
// bound and one read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "robot/Dataset.h"
#include "foundation/services/ESP32Manager.h"
#include "engine/core/Log.h"
#include "link/fuzz/FrameReaderFuzzInput.h"
#include "robot/ESP32FrameReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ESP32Manager* const records = [] {
        engine::Log::set_sink([](engine::LogLevel, std::string_view) {});
        return new ESP32Manager;
    }();
    (void)records;

    ESP32FrameReader reader([](std::uint8_t type1, std::uint8_t type2, std::span<const std::uint8_t> payload) {
        if (type1 != Dataset::R) return;
        if (type2 == Dataset::D) {
            if (payload.size() != Dataset::ESP32_DATA_PAYLOAD) std::abort();
            Dataset::ESP32AnalyzePacketReadLiveData(payload);
        } else if (type2 == Dataset::W) {
            if (payload.size() < Dataset::ESP32_WHO_AM_I_PAYLOAD) std::abort();
            Dataset::ESP32AnalyzePacketWhoAmI(payload);
        }
    });
    frame_reader_fuzz::for_each_read(std::span(data, size), [&](std::span<const std::uint8_t> read) {
        reader.Read(read);
        if (reader.Pending() > ESP32FrameReader::MAX_PENDING + frame_reader_fuzz::LARGEST_READ) std::abort();
    });
    return 0;
}
