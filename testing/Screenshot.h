#pragma once
// The screenshot call for tests: draws the running engine's UI in memory (no window needed) at
// the screen size, writes it as a PNG, and reads the file back so probes check what was written.
#include <filesystem>
#include <optional>

#include "engine/ui/Texture.h"

namespace testing_support {

// nullopt when drawing, writing or reading back failed (the log says why).
std::optional<engine::ui::Texture> screenshot(const std::filesystem::path& file);

}  // namespace testing_support
