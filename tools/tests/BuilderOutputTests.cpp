/*
 * Feeds sample builder output to the two functions that read it: progress_of takes a percentage
 * from a single line, and failure_lines picks from a whole run the lines worth showing to the
 * user. Both are checked with tables, so a new kind of line is covered by adding a row.
 */
#include <gtest/gtest.h>

#include "tools/BuilderOutput.h"

using namespace build_tools;
using Line = platform::Process::Line;
using Stream = platform::Process::Stream;

namespace {

// A percentage needs a progress message and a closed bracket with a number in it. 250 is held to
// 100, while [x], an unclosed [12 and brackets in other messages give nothing.
TEST(BuilderOutput, ProgressLinesGiveTheirPercentage) {
    const std::pair<std::string, std::optional<float>> cases[] = {
        {"===info ||| Progress {0} ||| [0.00]", 0.0f},
        {"===info ||| Progress {0} ||| [41.18]", 41.18f},
        {"===info ||| Progress {0} ||| [100.00]", 100.0f},
        {"===info ||| Progress {0} ||| [250]", 100.0f},
        {"===info ||| Progress {0} ||| [x]", std::nullopt},
        {"===info ||| Progress {0} ||| [12", std::nullopt},
        {"===info ||| Using library {0} ||| [Servo]", std::nullopt},
        {"sketch.ino:3:1: error: [50]", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [line, percent] : cases) {
        const std::optional<float> got = progress_of(line);
        // Stops the test on a mismatch, because reading an empty optional on the line after next
        // would be undefined.
        ASSERT_EQ(got.has_value(), percent.has_value()) << line;
        if (percent) EXPECT_FLOAT_EQ(*got, *percent) << line;
    }
}

// The rows show the order of preference. Lines marked as errors on standard error win, and
// context, warnings and the exit status are dropped. Without such lines the non-empty standard
// error is shown, and after that plain output lines that mention an error, but not the
// machine-format ones beginning with ===.
TEST(BuilderOutput, FailureLinesPreferTheCompilersErrors) {
    const struct {
        const char* what;
        std::vector<Line> lines;
        std::vector<std::string> shown;
    } cases[] = {
        {"compiler errors among other lines",
         {{Stream::Output, "===info ||| Progress {0} ||| [10.00]"},
          {Stream::Error, "/d/sketch_usbTest.ino: In function 'void setup()':"},
          {Stream::Error, "/d/sketch_usbTest.ino:2:11: error: expected primary-expression"},
          {Stream::Error, "   int x = ;"},
          {Stream::Error, "/d/sketch_usbTest.ino:5:1: warning: unused"},
          {Stream::Error, "/d/sketch_usbTest.ino:9:3: error: 'y' was not declared"},
          {Stream::Error, "exit status 1"}},
         {"/d/sketch_usbTest.ino:2:11: error: expected primary-expression", "/d/sketch_usbTest.ino:9:3: error: 'y' was not declared"}},
        {"standard error without the word",
         {{Stream::Error, "fork/exec /usr/bin/avr-g++: no such file"}, {Stream::Error, ""}},
         {"fork/exec /usr/bin/avr-g++: no such file"}},
        {"errors on the output only",
         {{Stream::Output, "===warn ||| Error in {0} ||| [x]"}, {Stream::Output, "Platform not found: Error"}},
         {"Platform not found: Error"}},
        {"nothing said", {{Stream::Output, "===info ||| Progress {0} ||| [100.00]"}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(failure_lines(c.lines, 12), c.shown) << c.what;

    // Thirty matching errors against a limit of 12 show that the second argument caps the number
    // of lines returned.
    std::vector<Line> many;
    for (int i = 0; i < 30; ++i) many.push_back({Stream::Error, "x.ino:" + std::to_string(i + 1) + ":1: error: e"});
    EXPECT_EQ(failure_lines(many, 12).size(), 12u);
}

}  // namespace
