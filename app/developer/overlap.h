#pragma once
// A marker of the physics checks' scenes; it does nothing itself.
#include "engine/core/Component.h"

class overlap : public engine::Component {};
