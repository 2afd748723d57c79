#pragma once
// A progress bar box: a light track, an accent fill that grows from the left, and optionally the
// percentage written on it.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
namespace TolvarCommon {
class ProgressBarUI;
}

TolvarCommon::ProgressBarUI& progress_bar(const std::string& name, engine::SceneObject& parent, engine::Vec2 position,
                                          engine::Vec2 size, bool shows_percentage);
