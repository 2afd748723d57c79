#pragma once
// The UI's colours are the runtime's.
#include "engine/core/Color.h"

namespace engine::ui {

using Color = engine::Color;

}  // namespace engine::ui
