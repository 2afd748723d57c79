#include "foundation/widgets/EnableOneByOne.h"

#include "engine/core/SceneObject.h"

void EnableOneByOne::on_startup() { start_routine(enable_children()); }

engine::Routine EnableOneByOne::enable_children() {
    // The list is taken first: a child switched on may add or move objects.
    for (const engine::Ref<engine::SceneObject> child : object().children()) {
        if (child) child->set_active(true);
        co_await engine::end_of_frame();
    }
}
