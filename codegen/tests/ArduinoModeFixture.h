#pragma once
// The generator scene on the Sarvento board with Arduino mode on: the Arduino-mode generator
// beside the others, the code view's two texts in the registry and the board's seven port slots,
// of which a test may fill any.
#include <string>
#include <utility>
#include <vector>

#include "GeneratorFixture.h"
#include "foundation/services/SimulatorBlock_ID.h"
#include "codegen/Arduino_Mode_Code.h"

namespace engine::ui {
class LineView;
}
class Inventory;

class ArduinoModeFixture : public GeneratorFixture {
public:
    ArduinoModeFixture();
    // The port panel's slots in panel order, each with the component on it (Empty: none).
    void ports(const std::vector<std::pair<std::string, SimulatorBlock_ID>>& slots);
    void arduino_mode(bool on);

    const std::string& sketch() const { return arduino->sketch_text(); }
    const std::string& python() const { return arduino->python_text(); }

    Arduino_Mode_Code* arduino = nullptr;
    Inventory* registry = nullptr;
    engine::ui::LineView* sketch_view = nullptr;
    engine::ui::LineView* python_view = nullptr;

private:
    engine::SceneObject* slots_ = nullptr;
};
