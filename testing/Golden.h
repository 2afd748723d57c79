#pragma once
// Compares generated text with a golden file. With ZUZADOZO_UPDATE_GOLDEN=1 in the environment
// the file is written instead and the comparison passes; golden files are then checked by hand
// before they are committed, never accepted blindly.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testing_support {

// Byte-exact comparison. On a mismatch the message names the first differing line and shows both
// versions with tabs, carriage returns and trailing spaces made visible.
::testing::AssertionResult matches_golden(const std::string& text, const std::filesystem::path& golden_file);

// Shows control characters of a text line: "\t" as "\\t", "\r" as "\\r", a trailing space as "·".
std::string visible(const std::string& line);

}  // namespace testing_support
