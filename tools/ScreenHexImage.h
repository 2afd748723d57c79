#pragma once
// The screen module's firmware image from its Intel HEX text. The whole text is checked before
// anything is sent: every record must be well formed with its checksum right, the data records
// must follow each other without going back (a gap is filled with 0xFF, the erased value), and the
// text must end with its end-of-file record, so a cut or damaged download is never flashed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScreenHexImage {
    std::vector<std::uint8_t> bytes;
    // Why the text is refused; bytes is then empty.
    std::optional<std::string> problem;

    static ScreenHexImage from_text(std::string_view text);
};
