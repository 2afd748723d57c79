#include "Screenshot.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/UiScreenshot.h"

namespace testing_support {

std::optional<engine::ui::Texture> screenshot(const std::filesystem::path& file) {
    engine::render::FontLibrary fonts;
    if (!engine::render::UiScreenshot::save(file, fonts)) return std::nullopt;
    // read, not load: a placeholder picture must not pass for the screenshot.
    auto picture = engine::render::PictureLoader::read(file);
    if (!picture) return std::nullopt;
    return *picture;
}

}  // namespace testing_support
