#pragma once
// Clamps bound to the edit events of panel fields: colour components stay within 0 to 255 and
// servo angles within 0 to 180. A text that is not a whole number is left as it is.
#include "engine/core/Component.h"

namespace engine::ui {
class InputField;
}

class Arduino_Functions : public engine::Copyable<Arduino_Functions> {
public:
    static void Restrict_RGB(engine::ui::InputField& field);
    static void Restrict_Angle(engine::ui::InputField& field);
};
