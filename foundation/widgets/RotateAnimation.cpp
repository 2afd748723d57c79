#include "foundation/widgets/RotateAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateAnimation::on_frame() {
    // A negative speed turns clockwise; the runtime's positive angles about z turn clockwise on screen.
    const float degrees = -speed * static_cast<float>(engine::Time::delta_time());
    transform().set_local_rotation(transform().local_rotation() * engine::Quat::axis_angle({0, 0, 1}, degrees));
}
