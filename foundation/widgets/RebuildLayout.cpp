/*
 * Reports a layout change to the UI runtime on every frame.
 */
#include "foundation/widgets/RebuildLayout.h"

#include "engine/ui/UiRuntime.h"

void RebuildLayout::on_frame() { engine::ui::UiRuntime::layout_changed(); }
