#pragma once
// A canvas with its Start block built from the real block templates, and the superseded
// generator run over it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BlockTree.h"
#include "EngineHarness.h"
#include "editor/Arduino_Element.h"
#include "legacy/FlowSketch.h"
#include "legacy/Superseded_Generator.h"

class FlowFixture : public ::testing::Test {
public:
    // Block numbers start again for each test: the generated names carry them.
    FlowFixture();
    // Relinks the tree and writes its texts.
    legacy::FlowTexts write(const legacy::FlowOptions& options = {});
    // Relinks the tree and walks every block of the Start chain through a fresh generator, which
    // the test then reads.
    Superseded_Generator& walk(bool serial_programming = false, int program_loop = 0);

    testing_support::EngineHarness harness;
    testing_support::BlockTree tree;
    std::unique_ptr<Superseded_Generator> generator;
};

// The pieces of a text joined.
std::string joined(const std::vector<std::string>& pieces);

namespace flow_blocks {

using testing_support::block;
using testing_support::BlockDescription;

BlockDescription led(const std::string& port, const std::string& delay = "0", const std::string& duration = "1");
BlockDescription motor(const std::string& port, const std::string& delay = "0", const std::string& duration = "1");
BlockDescription named(const std::string& template_name, std::function<void(Arduino_Element&)> set);
BlockDescription with(BlockDescription block);  // joined WITH the block before it
BlockDescription touch(const std::string& port);

}  // namespace flow_blocks
