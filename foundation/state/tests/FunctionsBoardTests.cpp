/*
 * Checks the parts of Functions that depend on the chosen board and on the blocks in the port
 * panel. Tests call build() for a board, place blocks by slot index, and then read the file
 * extension, the infrared thresholds or the array text generated for a sketch. Panel slots and
 * threshold entries are not numbered alike on every board, so the thresholds are mostly given
 * distinct values that show which entry was used. Settings and static members live longer than a
 * scene, which is why some tests write them before build().
 */
#include "EditorStateFixture.h"
#include "engine/core/Settings.h"
#include "engine/ui/Toggle.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class BoardState : public EditorStateFixture {};

TEST_F(BoardState, FileExtensionFollowsTheBoardAndArduinoModeOnlyOnSarvento) {
    struct Case {
        Board board;
        const char* stored_mode;
        const char* extension;
        bool arduino_mode;
    };
    // The stored "True" has an effect on Sarvento alone: there it gives .qvta, while Veka with the
    // same text keeps .qvtr and reports the mode as off. With no board the extension is empty.
    const Case cases[] = {
        {Board::Sarvento, "True", ".qvta", true},  {Board::Sarvento, "False", ".qvtd", false},
        {Board::Veka, "True", ".qvtr", false},     {Board::Dorv, "true", ".qvtm", false},
        {Board::Quillan, "False", ".qlan", false}, {Board::None, "True", "", false},
    };
    for (const Case& c : cases) {
        // Stored before the scene is built, so the new Functions finds the choice already in
        // place.
        engine::Settings::set_string("Arduino_Mode", c.stored_mode);
        build(c.board);
        EXPECT_EQ(functions->File_extension(), c.extension) << c.extension;
        EXPECT_EQ(functions->Arduino_Mode(), c.arduino_mode) << c.extension;
        EXPECT_EQ(engine::Settings::get_string("Arduino_Mode"), c.stored_mode) << "the stored choice stays";
    }
}

TEST_F(BoardState, StartResetsTheSharedStateAndFindsTheCanvas) {
    // Static members keep their values across scenes, so leftovers are planted here to show that
    // start-up clears them.
    Functions::Save_State = 4;
    Functions::Opened_File_Path = "/tmp/old.qvtm";
    build(Board::Dorv);
    // Stops here if the canvas wasn't found, since the next line dereferences it.
    ASSERT_NE(functions->Drop_Content_Panel.get(), nullptr);
    EXPECT_EQ(functions->Drop_Content_Panel->path(), "Drop_Panel/Viewport/Drop_Content");
    EXPECT_EQ(Functions::Save_State, 0);
    EXPECT_EQ(Functions::Opened_File_Path, "");
    EXPECT_EQ(functions->ir_thresholds, std::vector<std::string>(7, "100"));
    EXPECT_EQ(Functions::Instance, functions);
}

TEST_F(BoardState, PortIndexFollowsTheConfigurationOrder) {
    // Port "3" comes before "2" in this order, so "3" gives 4 and "2" gives 5. Labels are
    // case-sensitive, and an unknown or empty one gives -1.
    const std::pair<const char*, int> cases[] = {{"A", 0}, {"B", 1}, {"C", 2}, {"1", 3}, {"3", 4},
                                                 {"2", 5}, {"4", 6}, {"a", -1}, {"", -1}, {"5", -1}};
    for (auto [port, index] : cases) EXPECT_EQ(Functions::Return_Port_Index(port), index) << port;
}

TEST_F(BoardState, ThresholdsFallBackWhereNoIRSensorSitsOnDorv) {
    build(Board::Dorv);
    functions->ir_thresholds = {"10", "20", "30", "40", "50", "60", "70"};
    // On Dorv the slot index is also the threshold index here: 3 and 5 carry infrared sensors and
    // keep "40" and "60". The motor on slot 1 counts as no sensor, so its entry falls back to
    // "100" like the empty ones.
    place(3, SimulatorBlock_ID::IRObject);
    place(5, SimulatorBlock_ID::IRObject);
    place(1, SimulatorBlock_ID::Motor);
    functions->Set_IR_Threshold_Array(3, "40");
    EXPECT_EQ(functions->ir_thresholds, (std::vector<std::string>{"100", "100", "100", "40", "100", "60", "100"}));
}

TEST_F(BoardState, SlotsFourAndFiveAreReadCrosswiseOnVekaAndSarvento) {
    for (Board board : {Board::Veka, Board::Sarvento}) {
        // Building again replaces the slot set, so the block placed for the previous board is not
        // in the new panel.
        build(board);
        functions->ir_thresholds = {"10", "20", "30", "40", "50", "60", "70"};
        // A sensor on slot 5 protects entry 4, which keeps "50", while entry 5 falls back to
        // "100". Entry 0 takes the "15" passed in even though its slot is empty.
        place(5, SimulatorBlock_ID::IRObject);
        functions->Set_IR_Threshold_Array(0, "15");
        EXPECT_EQ(functions->ir_thresholds, (std::vector<std::string>{"15", "100", "100", "100", "50", "100", "100"}));
    }
}

TEST_F(BoardState, AnUnknownPortPositionChangesNothingButTheFallbacks) {
    build(Board::Dorv);
    place(0, SimulatorBlock_ID::IRObject);
    functions->ir_thresholds = {"10", "20", "30", "40", "50", "60", "70"};
    // "Z" gives index -1, so "99" is stored nowhere. The fallback pass still runs: entry 0 has a
    // sensor and keeps "10", the others become "100".
    functions->Set_IR_Threshold_Array(Functions::Return_Port_Index("Z"), "99");
    EXPECT_EQ(functions->ir_thresholds, (std::vector<std::string>{"10", "100", "100", "100", "100", "100", "100"}));
}

TEST_F(BoardState, ArduinoModeToggleStoresTheTextAtOnceAndSwitchReloads) {
    build(Board::Sarvento);
    auto& toggle = engine::SceneObject::create("Arduino_Mode_Toggle").add_component<engine::ui::Toggle>();
    // The fixture's scene has no such toggle, so the test makes one and wires it by hand.
    functions->Arduino_Mode_Toggle = &toggle;
    toggle.set_is_on(true);
    functions->Toggle_Arduino_Mode();
    EXPECT_TRUE(functions->Arduino_Mode());
    EXPECT_EQ(engine::Settings::get_string("Arduino_Mode"), "True");
    // Reads the settings back from storage; a value held only in memory would be lost here.
    engine::Settings::reload();
    EXPECT_EQ(engine::Settings::get_string("Arduino_Mode"), "True") << "saved at once";

    // A copy is needed because the scene builder overwrites functions when the reload happens.
    Functions* before = functions;
    functions->Switch_Mode();
    // The reload is delayed: after 0.4 the old instance is still current, and after 0.6 in total
    // the editor has been rebuilt.
    harness.step(0.4);
    EXPECT_EQ(Functions::Instance, before);
    harness.step(0.2);
    EXPECT_NE(Functions::Instance, nullptr);
    EXPECT_EQ(Functions::Instance->File_extension(), ".qvta") << "the reloaded editor starts in Arduino mode";
}

class SlotsArray : public EditorStateFixture {};

TEST_F(SlotsArray, EmptyPanelWritesSevenEmptyPairs) {
    build(Board::Dorv);
    const std::string separator = ",\n\t\t\t\t\t\t\t   ";
    std::string expected;
    // Six separators join the seven pairs and the last pair closes the array. The comparison is
    // exact, so the tabs and spaces count too.
    for (int i = 0; i < 7; ++i) expected += std::string("EMPTY,  0") + (i < 6 ? separator : "};\n");
    EXPECT_EQ(functions->Return_Slots_Array(), expected);
}

TEST_F(SlotsArray, EveryKindWritesItsPairAndTheBoardsSwapAsWired) {
    build(Board::Veka);
    // Distinct values show the source of a threshold: the sensor on slot 5 yields "55", entry 4,
    // where reading straight by slot would yield "66".
    functions->ir_thresholds = {"11", "22", "33", "44", "55", "66", "77"};
    place(0, SimulatorBlock_ID::Led);
    place(1, SimulatorBlock_ID::Motor);
    place(2, SimulatorBlock_ID::Servo180);
    place(3, SimulatorBlock_ID::ColorSensor);
    place(4, SimulatorBlock_ID::Ultrasonic);  // written at position 5
    place(5, SimulatorBlock_ID::IRObject);    // written at position 4, with threshold 4
    place(6, SimulatorBlock_ID::Compass);
    const std::string s = ",\n\t\t\t\t\t\t\t   ";
    EXPECT_EQ(functions->Return_Slots_Array(), "LED,  0" + s + "MOTOR,  0" + s + "SERVO,  90" + s + "COLOUR,  1" + s +
                                                   "IR_OBSTACLE,  55" + s + "ULTRASONIC,  0" + s + "MPU6050,  0};\n");
}

TEST_F(SlotsArray, DorvReadsThresholdFiveForAnIRSensorAtPositionThree) {
    build(Board::Dorv);
    // The infrared pair for slot 2 shows 44, which is entry 3, and the one for slot 3 shows 66,
    // which is entry 5. The panel order and the threshold order differ.
    functions->ir_thresholds = {"11", "22", "33", "44", "55", "66", "77"};
    place(3, SimulatorBlock_ID::IRObject);
    place(2, SimulatorBlock_ID::IRObject);
    const std::string text = functions->Return_Slots_Array();
    EXPECT_NE(text.find("IR_OBSTACLE,  44,\n\t\t\t\t\t\t\t   IR_OBSTACLE,  66"), std::string::npos) << text;
}

TEST_F(SlotsArray, KindsWithoutAnEntryStillWriteAPairSoTheArrayKeepsItsLength) {
    build(Board::Dorv);
    // Sensor and ProximityColor come out as "EMPTY,  0", while IRLine and Servo360 have names of
    // their own with value 0.
    place(0, SimulatorBlock_ID::Sensor);
    place(1, SimulatorBlock_ID::IRLine);
    place(2, SimulatorBlock_ID::Servo360);
    place(3, SimulatorBlock_ID::ProximityColor);
    const std::string text = functions->Return_Slots_Array();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("EMPTY,  0,\n\t\t\t\t\t\t\t   IR_LINE,  0,\n\t\t\t\t\t\t\t   SERVO360,  0,\n\t\t\t\t\t\t\t   EMPTY,  0", 0), 0u)
        << text;
    std::size_t commas = 0;
    for (char c : text) commas += c == ',';
    EXPECT_EQ(commas, 7u + 6u) << "one comma inside each of 7 pairs and 6 between them";
}

}  // namespace
