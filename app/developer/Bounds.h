#pragma once
// A marker of the physics checks' scenes holding one object; it does nothing itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Bounds : public engine::Component {
public:
    engine::Ref<engine::SceneObject> a;
};
