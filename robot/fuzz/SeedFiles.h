#pragma once
// The seed corpus of a reader's fuzz target: each stream it may receive, written as the fuzz
// input that delivers it in reads of 3 bytes and of 64 bytes, one file each.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "link/fuzz/FrameReaderFuzzInput.h"

namespace seed_files {

// False when a file could not be written.
inline bool write(const std::filesystem::path& folder, const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& streams) {
    std::filesystem::create_directories(folder);
    for (const auto& [name, stream] : streams)
        for (std::size_t read : {std::size_t{3}, std::size_t{64}}) {
            const auto input = frame_reader_fuzz::as_reads(stream, read);
            std::ofstream out(folder / (name + "_" + std::to_string(read)), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
            if (!out) return false;
        }
    return true;
}

}  // namespace seed_files
