/*
 * Matches a per-object flag against the startup mode test, which counts as false while either
 * singleton is null.
 */
#include "editor/Arduino_Mode.h"

#include "foundation/state/Functions.h"
#include "engine/core/SceneObject.h"
#include "link/Manager.h"

void Arduino_Mode::on_startup() {
    const bool arduino_sketch = Manager::Instance && Manager::Instance->_isSarvento && Functions::Instance &&
                                Functions::Instance->Arduino_Mode();
    object().set_active(enable_for_arduino == arduino_sketch);
}
