#pragma once
// The data-log table in the form the CSV keeps it: a header row, then rows of text cells, each row
// its cells joined by "," and ended by "\n", and one more "\n" after the last row. Rows go to a
// spool file as they come, so a long log keeps only a few rows in memory; saving copies the spool
// into the CSV, so the same rows can be saved again until the next start.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class DataLogFile {
public:
    explicit DataLogFile(std::filesystem::path spool);

    // Starts a new table with this header; the rows of the last one are dropped.
    void start(const std::vector<std::string>& header);
    void add_row(const std::vector<std::string>& cells);
    // Rows after the header since the last start.
    std::size_t row_count() const { return rows_; }
    // Writes the whole table to path, replacing an older file only with a complete one. The
    // failure's text, or nothing when the file was written.
    std::optional<std::string> save(const std::filesystem::path& path);

    // Rows held in memory before they are appended to the spool together.
    static constexpr std::size_t SPOOL_CHUNK = 64 * 1024;

private:
    // Appends what waits in memory to the spool; what cannot be written stays waiting.
    bool flush();

    std::filesystem::path spool_;
    std::string waiting_;
    std::size_t rows_ = 0;
    bool started_ = false;
};

// A time stamp cell: seconds with two decimals and "." as the decimal mark in every locale.
std::string data_log_time(double seconds);
