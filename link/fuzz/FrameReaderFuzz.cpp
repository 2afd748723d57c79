// Feeds arbitrary byte streams, cut into reads of arbitrary sizes, to the frame reader: it must
// never crash, never hand on a payload the frame could not have carried, and never keep more
// bytes than one unfinished frame and a read. Some hand-offs throw, as a failing reply handler
// would: the reader must spend that frame and go on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "link/FrameReader.h"
#include "link/fuzz/FrameReaderFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::set_sink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    FrameReader reader([](const std::string& payload, std::uint8_t command) {
        if (payload.size() % 2 != 0 || payload.size() > 2 * FrameReader::MAX_DATA_LENGTH) std::abort();
        if (command & 0x80) throw std::runtime_error("reply not handled");
    });
    frame_reader_fuzz::for_each_read(std::span(data, size), [&](std::span<const std::uint8_t> read) {
        reader.Read_Bytes(read);
        const std::size_t bound = FrameReader::MAX_DATA_LENGTH + 10 + frame_reader_fuzz::LARGEST_READ;
        if (reader.temporary_bytes_list().size() > bound) std::abort();
    });
    return 0;
}
