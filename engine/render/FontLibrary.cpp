/*
 * Finds, opens and caches font faces by style and pixel size. A request is answered from the cache
 * if it can be; otherwise the faces for the style are tried in order, each looked up through the
 * folders in order, and the outcome is stored. The library owns the fonts it hands out, so a
 * returned pointer is good only while the library lives, and may be null.
 */
#include "FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine::render {
namespace {

namespace fs = std::filesystem;

constexpr int smallest_size = 1;
constexpr int largest_size = 512;

// The faces tried for each style, best first.
std::vector<std::string> faces_for(ui::FontStyle style) {
    switch (style) {
        case ui::FontStyle::Bold: return {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"};
        case ui::FontStyle::Italic: return {"DejaVuSans-Oblique.ttf", "DejaVuSans.ttf"};
        case ui::FontStyle::BoldAndItalic:
            return {"DejaVuSans-BoldOblique.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans.ttf"};
        case ui::FontStyle::Normal: break;
    }
    return {"DejaVuSans.ttf"};
}

std::string folder_list(const std::vector<fs::path>& folders) {
    std::string out;
    for (const auto& f : folders) out += (out.empty() ? "" : ", ") + f.string();
    return out;
}

}  // namespace

std::vector<fs::path> FontLibrary::default_folders() {
    std::vector<fs::path> folders;
    // The environment variable's folder comes first, so it overrides the others; a variable set to
    // nothing is ignored.
    if (const char* dir = std::getenv("ZUZADOZO_FONTS_DIR"); dir && *dir) folders.emplace_back(dir);
    folders.push_back(Paths::streaming_assets() / "fonts");
    folders.emplace_back("/usr/share/fonts/truetype/dejavu");
    return folders;
}

FontLibrary::FontLibrary(std::vector<fs::path> folders) : folders_(std::move(folders)) {
    ttf_ready_ = TTF_Init() == 0;
    if (!ttf_ready_) Log::error(std::string("Cannot start the font renderer: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts are closed before TTF_Quit, since closing one needs the font library still running.
    // Null entries are failed lookups.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttf_ready_) TTF_Quit();
}

TTF_Font* FontLibrary::font(ui::FontStyle style, int pixel_size) {
    // Clamped before the key is made, so sizes 600 and 900 share the one entry for 512.
    pixel_size = std::clamp(pixel_size, smallest_size, largest_size);
    auto key = std::make_pair(style, pixel_size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = ttf_ready_ ? open(style, pixel_size) : nullptr;
    // A failure is stored as null too, so later requests for the same style and size do not search
    // the disk again.
    fonts_.emplace(key, font);
    return font;
}

fs::path FontLibrary::find_file(const std::string& file_name) {
    for (const auto& folder : folders_) {
        // With an error code the check does not throw on a file system error; such a folder counts
        // as not having the file.
        std::error_code ec;
        if (fs::is_regular_file(folder / file_name, ec)) return folder / file_name;
    }
    return {};
}

TTF_Font* FontLibrary::open(ui::FontStyle style, int pixel_size) {
    for (const std::string& face : faces_for(style)) {
        fs::path file = find_file(face);
        if (!file.empty()) {
            if (TTF_Font* font = TTF_OpenFont(file.c_str(), pixel_size)) return font;
            // The insert succeeds only the first time, so a face is reported once however many
            // sizes ask for it, whether it was missing or failed to open.
            if (reported_missing_.insert(face).second)
                Log::error("Cannot open the font " + file.string() + ": " + TTF_GetError());
            // A file that is found but cannot be opened leads to the next face, not to the same
            // face in another folder.
            continue;
        }
        if (reported_missing_.insert(face).second)
            Log::warning("Font file " + face + " not found in " + folder_list(folders_) +
                         (face == "DejaVuSans.ttf" ? "; texts are shown as placeholder boxes" : "; using another face"));
    }
    return nullptr;
}

}  // namespace engine::render
