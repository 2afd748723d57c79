#include "RectMask.h"

#include "UiRuntime.h"

namespace engine::ui {

void RectMask::on_enable() { UiRuntime::mark_dirty(); }
void RectMask::on_disable() { UiRuntime::mark_dirty(); }

}  // namespace engine::ui
