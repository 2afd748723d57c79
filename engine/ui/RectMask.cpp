/*
 * Reports a structure change for its object on enabling and on disabling.
 */
#include "RectMask.h"

#include "UiRuntime.h"

namespace engine::ui {

void RectMask::on_enable() { UiRuntime::structure_changed(object()); }
void RectMask::on_disable() { UiRuntime::structure_changed(object()); }

}  // namespace engine::ui
