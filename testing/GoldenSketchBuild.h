#pragma once
// Every golden sketch of a generator is compiled for the Uno by Debian's Arduino builder against the
// controller library stand-in, each in a build folder of its own so the builder runs side by side.
// A test file includes this and instantiates the suite with its golden files:
//   INSTANTIATE_TEST_SUITE_P(Goldens, RealBuilder, ::testing::ValuesIn(files), name_of_each);
#include <gtest/gtest.h>

#include <filesystem>

#include "ArduinoToolchain.h"

class RealBuilder : public ::testing::TestWithParam<std::filesystem::path> {
protected:
    void SetUp() override {
        if (!arduino_tools::SketchBuilder::installed())
            GTEST_SKIP() << "arduino-builder with arduino-core-avr is not installed (scripts/install-deps.sh installs it)";
    }
};

TEST_P(RealBuilder, GoldenSketchCompilesForTheUno) {
    const arduino_tools::ProcessResult result = arduino_tools::compile_sketch_file(GetParam());
    EXPECT_EQ(result.exit_code, 0) << GetParam() << (result.timed_out ? " (timed out)" : "") << "\n" << result.output;
}
