/*
 * Compares text byte for byte with a stored file, or rewrites that file when the environment asks
 * for it. Only after a mismatch are both texts split into lines, to find the first that differs
 * and print it through visible(), which shows whitespace the eye would miss.
 */
#include "Golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace testing_support {
namespace fs = std::filesystem;

namespace {

bool update_requested() {
    // Read at each comparison; a value other than exactly "1", such as "true", leaves the update
    // off.
    const char* flag = std::getenv("ZUZADOZO_UPDATE_GOLDEN");
    return flag && std::string(flag) == "1";
}

// Lines including their final "\n", so a missing last line feed shows as a difference.
std::vector<std::string> split_keeping_ends(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // Points at the last character, so the length below comes out right: in "a\nbc" start is 2
        // and end 3, which gives "bc" and ends the loop. Empty text gives no lines.
        if (end == std::string::npos) end = text.size() - 1;
        lines.push_back(text.substr(start, end - start + 1));
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::string visible(const std::string& line) {
    std::string body = line;
    bool ends_with_feed = !body.empty() && body.back() == '\n';
    // The feed is taken off first, otherwise it would hide the spaces before it from the trailing
    // count.
    if (ends_with_feed) body.pop_back();
    // Becomes the index where the trailing spaces begin: for "a b  " it is 3, so the spaces at 3
    // and 4 are marked and the one at 1 stays plain. A carriage return at the end stops the count,
    // so spaces before it stay plain.
    std::size_t trailing = body.size();
    while (trailing > 0 && body[trailing - 1] == ' ') --trailing;
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (c == ' ' && i >= trailing) out += "\xC2\xB7";
        else out += c;
    }
    out += ends_with_feed ? "\\n" : "<no line feed>";
    return out;
}

::testing::AssertionResult matches_golden(const std::string& text, const fs::path& golden_file) {
    // In update mode the old content is never read, so a changed text passes too.
    if (update_requested()) {
        fs::create_directories(golden_file.parent_path());
        std::ofstream out(golden_file, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return ::testing::AssertionFailure() << "could not write " << golden_file;
        return ::testing::AssertionSuccess() << "wrote " << golden_file;
    }
    // Binary mode, as in writing, keeps carriage returns and line feeds as they are stored.
    std::ifstream in(golden_file, std::ios::binary);
    if (!in)
        return ::testing::AssertionFailure() << "golden file " << golden_file
                                             << " is missing (ZUZADOZO_UPDATE_GOLDEN=1 writes it)";
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string expected = buffer.str();
    if (expected == text) return ::testing::AssertionSuccess();

    auto want = split_keeping_ends(expected);
    auto got = split_keeping_ends(text);
    std::size_t line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
    auto show = [](const std::vector<std::string>& lines, std::size_t i) {
        return i < lines.size() ? visible(lines[i]) : std::string("<end of text>");
    };
    return ::testing::AssertionFailure() << "text differs from " << golden_file.filename() << " at line " << line + 1
                                         << "\n  expected: " << show(want, line) << "\n  actual:   " << show(got, line)
                                         << "\n--- whole actual text ---\n"
                                         << text << "\n--- end ---";
}

}  // namespace testing_support
