#pragma once
// A screenshot of the UI without a window: the running program's UI drawn in memory at the
// screen size and written as a PNG.
#include <filesystem>

#include "FontLibrary.h"

namespace engine::render {

class UiScreenshot {
public:
    // false (logged) when drawing or writing failed.
    static bool save(const std::filesystem::path& file, FontLibrary& fonts);
};

}  // namespace engine::render
