#pragma once
// The simulated robots of the scene: which one is active, which of its parts sits on which
// controller port, the sensor queries of the step loop and the actuator setters that the step loop
// and the keypad use. Choosing a robot places its parts' blocks on the port panel.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ComponentType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "link/MembraneController.h"

class Robot;
class RobotComponent;

class RobotManager : public engine::Component, public SimulatedRobot {
public:
    static RobotManager* Instance;

    std::vector<Robot*> AllRobots;
    engine::Ref<Robot> ActiveRobot;
    // Slot = the port label read as a hexadecimal digit; empty slots hold nullptr.
    std::array<RobotComponent*, 16> Ports{};
    std::vector<RobotComponent*> InternalSensors;
    // The overlay's visual-feedback switch.
    bool visual_feedback = true;

    void on_startup() override;
    void on_destroy() override;

    // Places the active robot's parts into the port table and their blocks on the port panel.
    void AutoConfig();
    std::vector<std::string> GetAvailablePorts(ComponentType type) const;

    double CheckSensor(int portIndex) const;
    std::optional<std::array<double, 3>> CheckColourSensor(int portIndex) const;
    double CheckInternalSensors(int index) const;
    std::optional<std::array<double, 3>> CheckInternalColorSensors(int index) const;

    double GetEncoderLivePosition(int port) const;
    void SetSetPosition(int port, int value);
    void SetClicks(int port, int value);
    bool GetPositionReached() const;
    // Every caller passes false; any value ends the move.
    void SetPositionReached(bool value);

    // value -100 to 100; right-hand motors turn the other way.
    void SetMotor(int port, int value) override;
    void SetLed(int port, int value);
    void SetLed(int port, bool on) override { SetLed(port, on ? 1 : 0); }
    void SetServo180(int port, int servo180Degrees);
    void SetRGB(int redValue, int greenValue, int blueValue);
    void SetQuillanFrontLightsRGB(int redValue, int greenValue, int blueValue);
    void SetQuillanRearLightsRGB(int redValue, int greenValue, int blueValue);
    void SetBuzzer(int frequency) override;
    bool stopped() const override;
    // The player page shows (the playback has left INACTIVE): sensors sense only then.
    static bool player_page_showing();

private:
    RobotComponent* in_slot(int port) const { return port >= 0 && port < 16 ? Ports[static_cast<std::size_t>(port)] : nullptr; }
    template <class Part>
    Part* first_part() const;
};
