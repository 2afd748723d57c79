/*
 * Sifts the builder's output by plain text matching, without keeping state between calls. Progress
 * comes from one number in a machine-logger line, and the reason for a failure from up to three
 * passes over the collected lines, each less strict about its source or its wording.
 */
#include "BuilderOutput.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace build_tools {
namespace {

constexpr std::string_view kMachineLine = "===";

bool mentions_error(const std::string& line) {
    std::string lower(line.size(), '\0');
    std::transform(line.begin(), line.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("error") != std::string::npos;
}

}  // namespace

std::optional<float> progress_of(const std::string& line) {
    if (!line.starts_with("===info ||| Progress")) return std::nullopt;
    const std::size_t open = line.rfind('[');
    if (open == std::string::npos) return std::nullopt;
    float value = 0;
    // Parsing starts after the last opening bracket and must stop exactly at the closing one:
    // "[41.18]" gives 41.18, while "[41.18" and "[x]" give nothing. The end is compared before it
    // is read.
    const auto [end, error] = std::from_chars(line.data() + open + 1, line.data() + line.size(), value);
    if (error != std::errc() || end == line.data() + line.size() || *end != ']') return std::nullopt;
    return std::clamp(value, 0.0f, 100.0f);
}

std::vector<std::string> failure_lines(const std::vector<platform::Process::Line>& lines, std::size_t max_lines) {
    using Stream = platform::Process::Stream;
    auto pick = [&](auto&& wanted) {
        std::vector<std::string> picked;
        for (const auto& line : lines)
            if (picked.size() < max_lines && !line.text.starts_with(kMachineLine) && !line.text.empty() && wanted(line))
                picked.push_back(line.text);
        return picked;
    };
    // Each fallback runs when the pass before it picked nothing, and the lines keep their order,
    // so the limit keeps the earliest ones.
    if (auto errors = pick([](const auto& l) { return l.stream == Stream::Error && mentions_error(l.text); }); !errors.empty())
        return errors;
    if (auto all = pick([](const auto& l) { return l.stream == Stream::Error; }); !all.empty()) return all;
    return pick([](const auto& l) { return mentions_error(l.text); });
}

}  // namespace build_tools
