// The on-screen keypad and gamepad send the whole key mask to the fake controller over USB at
// every press and release.
#include <gtest/gtest.h>

#include "UsbLinkFixture.h"
#include "engine/ui/Dropdown.h"
#include "link/KeypadMask.h"
#include "link/Membrane_Buttons.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Connects a board with the on-screen keypad and the port pair dropdown, then reads back the masks
// it received. open() has to come first in a test, since keypad and pairs are null until then.
class KeypadMirror : public usb_test::UsbLinkFixture {
protected:
    void open(link_test::Edition edition) {
        build(edition, 1);
        // The fake's answers have to be in place before connect() below talks to it.
        if (edition == link_test::Edition::Dorv) fake(0).answers = testing_support::FakeController::zorvino();
        keypad = &engine::SceneObject::create("Membrane").add_component<Membrane_Buttons>();
        auto& pairs_object = engine::SceneObject::create("GamePad_Ports_Combination");
        pairs = &pairs_object.add_component<engine::ui::Dropdown>();
        pairs->add_options(std::vector<std::string>{"A-B", "A-C", "B-C"});
        hub->GamePad_Ports_Combination = pairs;
        harness.frames(1);
        ASSERT_TRUE(connect());
    }
    // The masks of the keypad frames the board received since the last call.
    std::vector<Bytes> masks_received() {
        // The condition never holds, so this simply runs the link for 0.2 s and gives the frames
        // under way time to arrive.
        step_until([] { return false; }, 0.2);
        std::vector<Bytes> masks;
        const auto& frames = fake(0).received();
        // seen is kept between calls and also moves past frames of other commands, such as those
        // exchanged while connecting. Each call therefore returns only masks that are new since
        // the last one.
        for (; seen < frames.size(); ++seen)
            if (frames[seen].command == 0x4C) {
                EXPECT_TRUE(frames[seen].crc_ok);
                masks.push_back(frames[seen].data);
            }
        return masks;
    }

    Membrane_Buttons* keypad = nullptr;
    engine::ui::Dropdown* pairs = nullptr;
    std::size_t seen = 0;
};

// The address and the length go low byte first (02 00), but the mask goes high byte first (00 01
// for key 0). The last two bytes are the CRC, so they change with the mask and with the address.
TEST(KeypadMask, FramesCarryTheMaskHighByteFirst) {
    EXPECT_EQ(Manager::Frame_Bytes(keypad_mask::frame_text(2, keypad_mask::with_key(keypad_mask::ALL_UP, 0, true))),
              (Bytes{0x2A, 0x2A, 0x02, 0x00, 0x4C, 0x00, 0x02, 0x00, 0x00, 0x01, 0x16, 0xFD}));
    EXPECT_EQ(Manager::Frame_Bytes(keypad_mask::frame_text(2, keypad_mask::ALL_UP)),
              (Bytes{0x2A, 0x2A, 0x02, 0x00, 0x4C, 0x00, 0x02, 0x00, 0x00, 0x00, 0x9F, 0xEC}));
    EXPECT_EQ(Manager::Frame_Bytes(keypad_mask::frame_text(1, keypad_mask::with_key(keypad_mask::ALL_UP, 4, true))),
              (Bytes{0x2A, 0x2A, 0x01, 0x00, 0x4C, 0x00, 0x02, 0x00, 0x00, 0x10, 0xCE, 0x76}));
    EXPECT_EQ(keypad_mask::BinaryStringToHexString(keypad_mask::with_key(keypad_mask::ALL_UP, 11, true)), "0800");
    // A key outside 0 to 15 gives the mask back unchanged, at either end of the range.
    EXPECT_EQ(keypad_mask::with_key(keypad_mask::ALL_UP, 16, true), keypad_mask::ALL_UP);
    EXPECT_EQ(keypad_mask::with_key(keypad_mask::ALL_UP, -1, true), keypad_mask::ALL_UP);
}

TEST(KeypadMask, GamepadDirectionsPressTheirMotorPair) {
    BoardFlags dorv, veka, none;
    dorv._isDorv = true;
    veka._isVeka = true;
    using P = std::pair<int, int>;
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("FORWARD", "B-C", dorv), (P{0, 3}));
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("BACKWARD", "A-B", veka), (P{3, 1}));
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("RIGHT", "A-C", veka), (P{3, 5}));
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("LEFT", "B-C", veka), (P{1, 2}));
    // An unknown direction, an empty pair and a board without a flag all give {0, 0}.
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("UP", "A-B", veka), (P{0, 0}));
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("FORWARD", "", veka), (P{0, 0}));
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("FORWARD", "A-B", none), (P{0, 0}));
}

TEST_F(KeypadMirror, EachPressAndReleaseSendsTheWholeMask) {
    open(link_test::Edition::Veka);
    keypad->Set_Membrane_Button_On(0);
    keypad->Set_Membrane_Button_On(11);
    keypad->Set_Membrane_Button_Off(0);
    keypad->Set_Membrane_Button_On(8);
    keypad->Set_Membrane_Button_Off(8);
    keypad->Set_Membrane_Button_Off(11);
    // Each entry is the whole state after one call, not the key that changed. Keys 0 and 11
    // together are 0x0001 + 0x0800 = 0801, and releasing key 0 leaves 0800. Key 8 adds 0x0100 for
    // a moment, which gives 0900.
    EXPECT_EQ(masks_received(), (std::vector<Bytes>{{0x00, 0x01}, {0x08, 0x01}, {0x08, 0x00}, {0x09, 0x00}, {0x08, 0x00}, {0x00, 0x00}}));
    // Holding a key sends nothing more.
    EXPECT_TRUE(masks_received().empty());
}

TEST_F(KeypadMirror, TheDorvHasNoKeyEight) {
    open(link_test::Edition::Dorv);
    keypad->Set_Membrane_Button_On(8);
    keypad->Set_Membrane_Button_Off(8);
    // Key 4 shows that the keypad still sends. Had key 8 sent anything, its masks would stand
    // before 0010 in the list, or its bit would remain in the stored text.
    keypad->Set_Membrane_Button_On(4);
    EXPECT_EQ(masks_received(), (std::vector<Bytes>{{0x00, 0x10}}));
    EXPECT_EQ(keypad->binary_string, "0000000000010000");
}

TEST_F(KeypadMirror, TheGamepadPressesItsTwoKeysOnConsecutiveFrames) {
    open(link_test::Edition::Veka);
    // Option 2 is "B-C", whose forward keys on the Veka are 1 and 5. The first frame carries
    // 0x0002 alone and the second both keys, 0x0022. Releasing keeps the same order, so key 5 is
    // the one still down in between, 0x0020.
    pairs->set_value_without_notify(2);
    keypad->Set_GamePad_Button_On("FORWARD");
    EXPECT_EQ(masks_received(), (std::vector<Bytes>{{0x00, 0x02}, {0x00, 0x22}}));
    keypad->Set_GamePad_Button_Off("FORWARD");
    EXPECT_EQ(masks_received(), (std::vector<Bytes>{{0x00, 0x20}, {0x00, 0x00}}));
}

}  // namespace
