/*
 * Keeps a table of text rows in two places: a spool on disk that grows by appending, and a string
 * of rows that have not reached it yet. start resets both, add_row fills the string and calls
 * flush once it is large enough, and save joins spool and string, in that order, in a neighbouring
 * file that is then renamed over the target.
 */
#include "sim/DataLogFile.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace {

// Cells go in unquoted, so a comma or line break inside one would split it: {"Time", "IR"} gives
// "Time,IR" and a line end.
std::string joined(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += ',';
        line += cells[i];
    }
    line += '\n';
    return line;
}

std::string system_reason() { return std::strerror(errno); }

}  // namespace

std::string data_log_time(double seconds) {
    char buffer[64];
    // 12.5 becomes "12.50"; to_chars writes no terminating zero, so result.ptr marks the end.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

DataLogFile::DataLogFile(std::filesystem::path spool) : spool_(std::move(spool)) {}

void DataLogFile::start(const std::vector<std::string>& header) {
    std::error_code ignored;
    // flush appends, so a leftover spool would put old rows ahead of the new header.
    std::filesystem::remove(spool_, ignored);
    waiting_ = joined(header);
    rows_ = 0;
    started_ = true;
}

void DataLogFile::add_row(const std::vector<std::string>& cells) {
    waiting_ += joined(cells);
    ++rows_;
    if (waiting_.size() >= SPOOL_CHUNK) flush();
}

bool DataLogFile::flush() {
    if (waiting_.empty()) return true;
    std::ofstream out(spool_, std::ios::binary | std::ios::app);
    out.write(waiting_.data(), static_cast<std::streamsize>(waiting_.size()));
    // Closing writes out what the stream still buffers, so the test below also catches a failure
    // there.
    out.close();
    if (!out) {
        // The rows stay in memory; the next flush or the save tries again.
        engine::Log::warning("The data log's spool " + spool_.string() + " cannot be written: " + system_reason());
        return false;
    }
    waiting_.clear();
    return true;
}

std::optional<std::string> DataLogFile::save(const std::filesystem::path& path) {
    const std::filesystem::path part = path.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot create " + part.string() + ": " + system_reason();
        // The spool holds the rows written so far and memory the rest, when the spool refused them.
        flush();
        if (started_) {
            std::ifstream spool(spool_, std::ios::binary);
            // Inserting an empty stream buffer sets the fail bit on out, which would make the save
            // look failed.
            if (spool && spool.peek() != std::ifstream::traits_type::eof()) out << spool.rdbuf();
        }
        out.write(waiting_.data(), static_cast<std::streamsize>(waiting_.size()));
        out << '\n';
        out.close();
        if (!out) {
            // Taken before the removal, which can change errno.
            const std::string reason = system_reason();
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return "cannot write " + part.string() + ": " + reason;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error) {
        std::filesystem::remove(part, error);
        return "cannot replace " + path.string() + ": " + error.message();
    }
    return std::nullopt;
}
