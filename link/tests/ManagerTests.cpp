#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

#include "EngineHarness.h"
#include "FakeController.h"
#include "PtyPair.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/MainMenuLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Dropdown.h"
#include "link/HexText.h"
#include "link/Manager.h"
#include "platform/SerialPort.h"
#include "platform/TcpClient.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using testing_support::EngineHarness;
using testing_support::FakeController;
using testing_support::PtyPair;

// A hub made the way a scene makes it: fields set on the object before it starts.
Manager& make_manager(const std::function<void(Manager&)>& set_up = {}) {
    auto& object = engine::SceneObject::create("Manager");
    object.set_active(false);
    auto& manager = object.add_component<Manager>();
    if (set_up) set_up(manager);
    object.set_active(true);
    return manager;
}

MainMenuLoader& make_menu(bool kalmo, bool dorv, bool veka, bool sarvento, bool blue) {
    auto& menu = engine::SceneObject::create("MainMenuLoader").add_component<MainMenuLoader>();
    menu._is_KALMO = kalmo;
    menu._is_DORV = dorv;
    menu._is_VEKA = veka;
    menu._is_SARVENTO = sarvento;
    menu._blue_DORV = blue;
    return menu;
}

struct EditionCase {
    const char* name;
    bool kalmo, dorv, veka, sarvento, blue;
};

class EditionCopy : public ::testing::TestWithParam<EditionCase> {};

TEST_P(EditionCopy, HubTakesTheMenusFlagsAndClearsItsOwn) {
    EngineHarness harness;
    const EditionCase& c = GetParam();
    make_menu(c.kalmo, c.dorv, c.veka, c.sarvento, c.blue);
    // Scene values that a menu choice must override.
    Manager& manager = make_manager([](Manager& m) { m._isVeka = m._isSarvento = m._isDorv = true; });
    EXPECT_EQ(manager._isKalmo, c.kalmo);
    EXPECT_EQ(manager._isDorv, c.dorv);
    EXPECT_EQ(manager._isVeka, c.veka);
    EXPECT_EQ(manager._isSarvento, c.sarvento);
    EXPECT_EQ(manager._blue_DORV, c.blue);
    EXPECT_FALSE(manager.isTouchScreen);
}

INSTANTIATE_TEST_SUITE_P(Manager, EditionCopy,
                         ::testing::Values(EditionCase{"Dorv", false, true, false, false, false},
                                           EditionCase{"Veka", false, false, true, false, false},
                                           EditionCase{"Sarvento", false, false, false, true, false},
                                           EditionCase{"Kalmo", true, true, false, false, false},
                                           EditionCase{"BlueDorv", false, true, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SceneTypeCase {
    const char* name;
    bool kalmo, dorv, veka, sarvento, blue, quillan;
    SceneLoaded_Type expected;
};

class SceneTypeOfEdition : public ::testing::TestWithParam<SceneTypeCase> {};

// The port panel finds its slot set through the scene type, so each edition must get its own.
TEST_P(SceneTypeOfEdition, PicksTheEditionsSlotSet) {
    EngineHarness harness;
    const SceneTypeCase& c = GetParam();
    auto& registry = engine::SceneObject::create("Inventory").add_component<Inventory>();
    registry.SlotsParent_DORV = &engine::SceneObject::create("Slots_DORV");
    registry.SlotsParent_VEKA = &engine::SceneObject::create("Slots_VEKA");
    registry.SlotsParent_SARVENTO = &engine::SceneObject::create("Slots_SARVENTO");
    registry.SlotsParent_Quillan = &engine::SceneObject::create("Slots_Quillan");
    make_menu(c.kalmo, c.dorv, c.veka, c.sarvento, c.blue);
    Manager& manager = make_manager([&](Manager& m) { m._isQuillan = c.quillan; });
    EXPECT_EQ(manager.sceneType, c.expected);
    const std::map<SceneLoaded_Type, std::string> slot_set{{SceneLoaded_Type::DORV, "Slots_DORV"},
                                                           {SceneLoaded_Type::VEKA, "Slots_VEKA"},
                                                           {SceneLoaded_Type::SARVENTO, "Slots_SARVENTO"},
                                                           {SceneLoaded_Type::Quillan, "Slots_Quillan"}};
    engine::SceneObject* slots = Helper::GetSlotsParent();
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->name(), slot_set.at(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Manager, SceneTypeOfEdition,
                         ::testing::Values(SceneTypeCase{"Dorv", false, true, false, false, false, false, SceneLoaded_Type::DORV},
                                           SceneTypeCase{"Kalmo", true, true, false, false, false, false, SceneLoaded_Type::DORV},
                                           SceneTypeCase{"BlueDorv", false, true, false, false, true, false, SceneLoaded_Type::DORV},
                                           SceneTypeCase{"Veka", false, false, true, false, false, false, SceneLoaded_Type::VEKA},
                                           SceneTypeCase{"Sarvento", false, false, false, true, false, false, SceneLoaded_Type::SARVENTO},
                                           SceneTypeCase{"Quillan", false, false, false, false, false, true, SceneLoaded_Type::Quillan}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Manager, WithoutAnEditionTheScenesTypeStays) {
    EngineHarness harness;
    Manager& manager = make_manager([](Manager& m) { m.sceneType = SceneLoaded_Type::RUVO; });
    EXPECT_EQ(manager.sceneType, SceneLoaded_Type::RUVO);
}

TEST(Manager, WithoutTheMenuTheSceneValuesStay) {
    EngineHarness harness;
    Manager& manager = make_manager([](Manager& m) {
        m._isVeka = true;
        m._isQuillan = true;
    });
    EXPECT_TRUE(manager._isVeka);
    EXPECT_TRUE(manager._isQuillan);
    EXPECT_EQ(Manager::Instance, &manager);
    // What the shared state reads is this hub's flags.
    EXPECT_EQ(BoardFlags::Current, &manager);
}

TEST(Manager, SecondHubDestroysItselfAndLeavesTheFirst) {
    EngineHarness harness;
    Manager& first = make_manager();
    make_manager();
    harness.frames(1);
    EXPECT_EQ(Manager::Instance, &first);
    EXPECT_EQ(BoardFlags::Current, &first);
    EXPECT_EQ(harness.tree(), "Manager\n");
}

TEST(Manager, InstanceIsForgottenWithItsScene) {
    {
        EngineHarness harness;
        make_manager();
        EXPECT_NE(Manager::Instance, nullptr);
    }
    EXPECT_EQ(Manager::Instance, nullptr);
    EXPECT_EQ(BoardFlags::Current, nullptr);
}

TEST(Manager, FirstFrameSetsTimeScaleAndClearsDevelopmentSwitches) {
    EngineHarness harness;
    engine::Time::set_time_scale(0.5);
    Manager& manager = make_manager([](Manager& m) { m.Force_Update_FW = m.Force_Update_Screen = true; });
    harness.frames(1);
    EXPECT_EQ(engine::Time::time_scale(), 1.0);
    EXPECT_FALSE(manager.Force_Update_FW);
    EXPECT_FALSE(manager.Force_Update_Screen);
    EXPECT_TRUE(harness.logged("LANGUAGE SHORTCODE :: 0"));
}

TEST(Manager, FirstFrameSelectsTheStoredLanguage) {
    EngineHarness harness;
    engine::Settings::set_int("lang", 2);
    auto& dropdown = engine::SceneObject::create("Languages").add_component<engine::ui::Dropdown>();
    dropdown.add_options(std::vector<std::string>{"English", "Deutsch", "Ellinika"});
    int notified = -1;
    dropdown.on_value_changed.add([&](int value) { notified = value; });
    make_manager([&](Manager& m) { m.Languages_Drd = &dropdown; });
    harness.frames(1);
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(notified, 2);
    EXPECT_TRUE(harness.logged("LANGUAGE SHORTCODE :: 2"));
}

TEST(Manager, DorvGamepadOffersOnlyTheAbPair) {
    EngineHarness harness;
    auto& dropdown = engine::SceneObject::create("Pairs").add_component<engine::ui::Dropdown>();
    dropdown.add_options(std::vector<std::string>{"A-B", "A-C", "B-C"});
    Manager& manager = make_manager([&](Manager& m) { m.GamePad_Ports_Combination = &dropdown; });
    manager.Set_GamepadPorts_Dorv();
    ASSERT_EQ(dropdown.options().size(), 1u);
    EXPECT_EQ(dropdown.options()[0].text, "A-B");
    manager.GamePad_Ports_Combination = nullptr;
    manager.Set_GamepadPorts_Dorv();  // no dropdown in this scene: nothing to do
}

class SendHex : public ::testing::Test {
protected:
    void SetUp() override { port.open(pty.slave_path()); }
    EngineHarness harness;
    Manager& manager = make_manager();
    PtyPair pty;
    platform::SerialPort port;
};

TEST_F(SendHex, AppendsTheCrcLowByteFirstAndWritesTheSerialPort) {
    manager.Send_hex("2A2A020039000100FF", &port, nullptr);
    EXPECT_EQ(HexText::from_bytes(pty.read_master()), "2A2A020039000100FF67D5");
}

TEST_F(SendHex, SerialPortWinsOverTheSocket) {
    auto fake = FakeController::listen_on_loopback();
    platform::TcpClient socket;
    socket.begin_connect("127.0.0.1", fake->port(), std::chrono::seconds(5));
    while (socket.connect_state() == platform::TcpClient::ConnectState::Connecting) std::this_thread::yield();
    ASSERT_TRUE(socket.connected());
    manager.Send_hex("2A2A02004D000100FF", &port, &socket);
    fake->poll();
    EXPECT_EQ(HexText::from_bytes(pty.read_master()), "2A2A02004D000100FF84ED");
    EXPECT_TRUE(fake->received().empty());

    port.close();
    manager.Send_hex("2A2A01004D000100FF", &port, &socket);
    fake->poll();
    ASSERT_EQ(fake->received().size(), 1u);
    EXPECT_TRUE(fake->received()[0].crc_ok);
    EXPECT_EQ(fake->received()[0].address, 0x0001);
}

TEST_F(SendHex, NothingOpenWritesNothingAndSaysSo) {
    port.close();
    platform::TcpClient never_connected;
    manager.Send_hex("2A2A020001000100FF", &port, &never_connected);
    manager.Send_hex("2A2A020001000100FF", nullptr, nullptr);
    EXPECT_TRUE(pty.read_master().empty());
    EXPECT_TRUE(harness.logged("Error: Couldn't find serial port.4444 2A2A020001000100FF"));
}

TEST_F(SendHex, QuillanSceneRefusesToWrite) {
    manager._isQuillan = true;
    manager.Send_hex("2A2A020001000100FF", &port, nullptr);
    const Bytes raw{0x01, 0x02};
    manager.Write_To_Stream(raw, &port, nullptr);
    EXPECT_TRUE(pty.read_master().empty());
}

TEST_F(SendHex, MalformedHexIsRefused) {
    EXPECT_THROW(manager.Send_hex("2A2A0200390", &port, nullptr), std::invalid_argument);
    EXPECT_THROW(manager.Send_hex("2A2A02003Z000100FF", &port, nullptr), std::invalid_argument);
    EXPECT_TRUE(pty.read_master().empty());
}

TEST_F(SendHex, WriteFailureIsCaughtAndLogged) {
    pty.hang_up();
    manager.Send_hex("2A2A020001000100FF", &port, nullptr);
    EXPECT_TRUE(harness.logged("Write to stream functino "));
}

// The connect thread sends its identification while the main thread sends other frames: every
// frame must reach the controller whole.
TEST_F(SendHex, FramesFromTwoThreadsStayWhole) {
    FakeController fake(pty);
    constexpr int kEach = 200;
    std::thread other([&] {
        for (int i = 0; i < kEach; ++i) manager.Send_hex("2A2A020001000A00" + std::string(20, 'A'), &port, nullptr);
    });
    for (int i = 0; i < kEach; ++i) {
        manager.Send_hex("2A2A02004D000A00" + std::string(20, 'B'), &port, nullptr);
        fake.poll();
    }
    other.join();
    while (fake.received().size() < 2 * kEach) {
        const std::size_t before = fake.received().size();
        fake.poll();
        if (fake.received().size() == before) break;
    }
    ASSERT_EQ(fake.received().size(), 2u * kEach);
    for (const auto& frame : fake.received()) EXPECT_TRUE(frame.crc_ok);
}

TEST(ManagerUtilities, HexTextConversions) {
    EXPECT_EQ(Manager::Reverse("1234AB"), "AB3412");
    EXPECT_EQ(Manager::HexString2Ascii("4142"), "AB");
    EXPECT_EQ(Manager::HexString2Ascii(""), "");
    EXPECT_EQ(Manager::HexString2Ascii("00FF"), std::string("\0\xFF", 2));
    EXPECT_THROW(Manager::HexString2Ascii("414"), std::invalid_argument);
    EXPECT_EQ(Manager::String_To_Byte("1FF"), 0xFF);
    EXPECT_EQ(Manager::HexStringToByteArray("0a0B"), (Bytes{0x0A, 0x0B}));
    EXPECT_EQ(Manager::String_To_Byte_Array("0a0B"), Manager::String_To_Byte_List("0A0b"));
}

class Folders : public ::testing::Test {
protected:
    static void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    EngineHarness harness;
    fs::path root = harness.root_folder() / "folders";
};

TEST_F(Folders, CreatePathEmptiesTheFolder) {
    write(root / "Build" / "old.hex", "x");
    Manager::Create_Path(root / "Build");
    EXPECT_TRUE(fs::is_directory(root / "Build"));
    EXPECT_TRUE(fs::is_empty(root / "Build"));
    Manager::Check_Path(root / "New" / "Deeper");
    EXPECT_TRUE(fs::is_directory(root / "New" / "Deeper"));
}

TEST_F(Folders, DirectoryCopySkipsMetaFilesAndOverwrites) {
    write(root / "src" / "a.txt", "new");
    write(root / "src" / "a.txt.meta", "m");
    write(root / "src" / "sub" / "b.txt", "b");
    write(root / "dst" / "a.txt", "old");
    Manager::DirectoryCopy(root / "src", root / "dst", false);
    EXPECT_EQ(read(root / "dst" / "a.txt"), "new");
    EXPECT_FALSE(fs::exists(root / "dst" / "a.txt.meta"));
    EXPECT_FALSE(fs::exists(root / "dst" / "sub"));
    Manager::DirectoryCopy(root / "src", root / "dst", true);
    EXPECT_EQ(read(root / "dst" / "sub" / "b.txt"), "b");
}

TEST_F(Folders, DirectoryCopyOfAMissingSourceFails) {
    try {
        Manager::DirectoryCopy(root / "missing", root / "dst", true);
        FAIL();
    } catch (const fs::filesystem_error& e) {
        EXPECT_NE(std::string(e.what()).find("Source directory does not exist or could not be found: "),
                  std::string::npos);
    }
    EXPECT_FALSE(fs::exists(root / "dst"));
}

}  // namespace
