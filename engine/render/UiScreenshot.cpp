/*
 * Draws one whole frame into memory with a drawer of its own, reads it back and writes the file,
 * stopping at the first failure.
 */
#include "UiScreenshot.h"

#include "Screenshot.h"
#include "SoftwareCanvas.h"
#include "UiDrawer.h"
#include "engine/ui/Screen.h"

namespace engine::render {

bool UiScreenshot::save(const std::filesystem::path& file, FontLibrary& fonts) {
    SoftwareCanvas canvas(ui::Screen::width(), ui::Screen::height());
    if (!canvas.renderer()) return false;
    // Declared after the canvas, so its textures go before the renderer does.
    UiDrawer drawer(canvas.renderer(), fonts);
    drawer.draw_frame();
    auto picture = Screenshot::capture(canvas.renderer());
    return picture && Screenshot::write_png(*picture, file);
}

}  // namespace engine::render
