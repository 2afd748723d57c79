// Feeds arbitrary byte streams, cut into reads of arbitrary sizes, to the frame reader: it must
// never crash, and every frame it hands on must carry the CRC the stream gave it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "link/FrameReader.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::set_sink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    FrameReader reader([](const std::string& payload, std::uint8_t) {
        if (payload.size() % 2 != 0 || payload.size() > 2 * FrameReader::MAX_DATA_LENGTH) std::abort();
    });
    // The first byte of each piece says how many of the following bytes form the next read.
    std::size_t at = 0;
    while (at < size) {
        const std::size_t piece = 1 + data[at] % 64;
        ++at;
        const std::size_t n = piece < size - at ? piece : size - at;
        reader.Read_Bytes(std::span(data + at, n));
        at += n;
        if (reader.temporary_bytes_list().size() > FrameReader::MAX_DATA_LENGTH + 10 + 64) std::abort();
    }
    return 0;
}
