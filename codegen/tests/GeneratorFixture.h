#pragma once
// A canvas with its Start block and the three generator components as the editor scene holds
// them: Program on the canvas content, the trigger on the Start block, the script writer beside.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BlockTree.h"
#include "EngineHarness.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/Program.h"
#include "codegen/Tusko_Code.h"

class Manager;

class GeneratorFixture : public ::testing::Test {
public:
    GeneratorFixture();
    ~GeneratorFixture() override;

    // Collection and every output, as saving does (no gate, no linking pass).
    void generate();
    const std::string& script() const { return tusko->Tusko_code; }
    const std::string& listing() const { return tusko->Tolvar_Code_str; }
    std::string send_file() const;
    // The editor on the Quillan robot.
    void on_robot();

    testing_support::EngineHarness harness;
    testing_support::BlockTree tree;
    Program* program = nullptr;
    Tusko_Code* tusko = nullptr;
    Generate_Arduino_Code* trigger = nullptr;
    Manager* manager = nullptr;
};
