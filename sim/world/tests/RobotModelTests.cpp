// Every robot model that ships loads from its data file and carries what its edition needs:
// valid port labels its edition offers for each kind, no two parts on one port, and the parts
// the step loop of that edition addresses.
#include <fstream>
#include <set>

#include "RobotScene.h"
#include "foundation/state/BoardFlags.h"

namespace robot_test {
namespace {

// The Dorv flag covers three devices, so KALMO sets two flags and QVT_DORV gets the same flags as
// DORV. The other devices set one flag each.
BoardFlags flags_of(RobotDevice device) {
    BoardFlags f;
    f._isKalmo = device == RobotDevice::KALMO;
    f._isDorv = device == RobotDevice::KALMO || device == RobotDevice::DORV || device == RobotDevice::QVT_DORV;
    f._isVeka = device == RobotDevice::VEKA;
    f._isSarvento = device == RobotDevice::SARVENTO;
    f._isQuillan = device == RobotDevice::QUILLAN;
    return f;
}

struct Models : RobotScene {
    // The test points the global edition at a local of its loop. Clearing it here also covers the
    // case where an ASSERT leaves the test early.
    void TearDown() override { BoardFlags::Current = nullptr; }
    int count(const Robot& r, ComponentType type) {
        int n = 0;
        for (RobotComponent* p : r.Parts) n += p->Type == type;
        return n;
    }
    // Joins the labels in the order the parts have in the robot, with nothing between them, so
    // motors on A, B and C give ABC.
    std::string ports_of(const Robot& r, ComponentType type) {
        std::string ports;
        for (RobotComponent* p : r.Parts)
            if (p->Type == type) ports += p->Port;
        return ports;
    }
};

TEST_F(Models, EveryModelLoadsWithValidPortsAndThePartsItsEditionNeeds) {
    manager = &SceneObject::create("RobotManager").add_component<RobotManager>();
    const auto files = RobotModel::files();
    std::set<RobotDevice> devices;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const RobotModel model = RobotModel::read(file);
        devices.insert(model.device);
        const BoardFlags flags = flags_of(model.device);
        // The edition has to be set before GetAvailablePorts is asked, because the ports on offer
        // depend on it. The flags live only for this pass of the loop, and the next pass points
        // the global at its own.
        BoardFlags::Current = &flags;
        Robot& r = RobotBuilder::build(model);
        EXPECT_EQ(r.Parts.size(), model.parts.size());
        // Filled with the slot of each part that has a port; insert reports false in second when
        // the slot was already taken, which is how two parts on one port are found.
        std::set<int> slots;
        for (RobotComponent* part : r.Parts) {
            SCOPED_TRACE(part->object().name());
            // These kinds are reached without a port, so their label must be empty and the port
            // checks below do not apply to them.
            if (is_internal_sensor(part->Type) || part->Type == ComponentType::o_BUZZER || part->Type == ComponentType::o_RGB ||
                part->Type == ComponentType::o_quil_FRONT_LIGHTS || part->Type == ComponentType::o_quil_REAR_LIGHTS) {
                EXPECT_EQ(part->Port, "");
                continue;
            }
            const auto offered = manager->GetAvailablePorts(part->Type);
            EXPECT_NE(std::find(offered.begin(), offered.end(), part->Port), offered.end()) << part->Port;
            EXPECT_TRUE(slots.insert(part->port_slot()).second) << "port " << part->Port << " twice";
            // An ASSERT, unlike the checks above it, ends the whole test, so later models are not
            // looked at once a label is missing.
            ASSERT_TRUE(part->portTextMesh);
        }
        const int motors = count(r, ComponentType::o_MOTOR);
        EXPECT_GE(motors, 2);
        // What each edition's step loop reads besides the ports.
        if (!flags._isDorv) EXPECT_EQ(count(r, ComponentType::o_BUZZER), 1);
        if (flags._isSarvento) EXPECT_EQ(count(r, ComponentType::o_RGB), 1);
        if (flags._isQuillan) {
            // The labels are joined in part order, so this asks for a motor on B directly followed
            // by one on C; a file that lists C before B would fail.
            EXPECT_NE(ports_of(r, ComponentType::o_MOTOR).find("BC"), std::string::npos);
            EXPECT_EQ(count(r, ComponentType::o_quil_FRONT_LIGHTS), 1);
            EXPECT_EQ(count(r, ComponentType::o_quil_REAR_LIGHTS), 1);
            // Walks the enum by number, so it relies on the built-in sensor kinds standing next to
            // each other, from the ultrasonic sensor to the bottom right colour sensor. Each must
            // occur exactly once.
            for (int t = static_cast<int>(ComponentType::i_quil_ULTRASONIC); t <= static_cast<int>(ComponentType::i_quil_COLOR_BOTTOM_RIGHT); ++t)
                EXPECT_EQ(count(r, static_cast<ComponentType>(t)), 1) << t;
        }
        // Removes the robot at once, so the next model is built without this one in the scene. The
        // reference r must not be used after this.
        SceneObject::destroy_immediate(r.object());
    }
    // The set keeps each device once, so several models for one product count as one.
    EXPECT_EQ(devices.size(), 6u);  // one model at least for every product
}

TEST_F(Models, TheCommandLineRobotsCarryThePartsTheirSwitchPlaces) {
    EXPECT_EQ(model_named("lifton").device, RobotDevice::VEKA);
    // Each part with a port adds its label, a colon and its kind as a number, so a motor on A
    // gives A:1. The text therefore depends on the order of the parts in the file and on the
    // numbering of ComponentType.
    std::string lifton;
    for (const PartModel& p : model_named("lifton").parts)
        if (!p.port.empty()) lifton += p.port + ":" + std::to_string(static_cast<int>(p.type)) + " ";
    EXPECT_EQ(lifton, "A:1 B:1 C:1 1:5 2:5 3:4 ");
    bool pen = false;
    // The result is gathered over all parts, so a motor on A counts wherever it stands in the
    // list.
    for (const PartModel& p : model_named("quillan_writer").parts) pen |= p.type == ComponentType::o_MOTOR && p.port == "A";
    EXPECT_TRUE(pen);
}

TEST_F(Models, ABrokenModelFileIsRefusedWithItsNameAndTheFault) {
    const auto file = harness.data_folder() / "broken.json";
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the file is read.
    std::ofstream(file) << R"({"name": "X", "device": "KALMO", "init_pos_y": 1, "body": {"size": [1, 1, 1]},
                               "parts": [{"name": "P", "type": "o_WHEEL", "position": [0, 0, 0]}]})";
    try {
        RobotModel::read(file);
        // Reached only if the read does not throw, so a model that is wrongly accepted fails the
        // test.
        FAIL() << "read a model with an unknown part";
    } catch (const std::runtime_error& e) {
        // The message must name both the file and the unknown kind, so that someone editing models
        // can find the fault.
        EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("o_WHEEL"), std::string::npos) << e.what();
    }
    // A file that does not exist is refused with the same exception type, so callers need only one
    // handler.
    EXPECT_THROW(RobotModel::read(harness.data_folder() / "missing.json"), std::runtime_error);
}

}  // namespace
}  // namespace robot_test
