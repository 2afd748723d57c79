#pragma once
// The DejaVu fonts the program draws its texts with, opened on first use per style and pixel
// size. The folder is taken from ZUZADOZO_FONTS_DIR when set, else the program's "fonts" asset
// folder, else the system's DejaVu folder. A style without its own file falls back to the
// regular face; when no face opens at all, font() gives nullptr and the drawer shows placeholder
// boxes instead of texts. Each missing file is logged once.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/TextMeasurer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

class FontLibrary {
public:
    static std::vector<std::filesystem::path> default_folders();

    explicit FontLibrary(std::vector<std::filesystem::path> folders = default_folders());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // nullptr when no file of the family opens; pixel sizes are clamped to a sane range.
    TTF_Font* font(ui::FontStyle style, int pixel_size);

private:
    std::filesystem::path find_file(const std::string& file_name);
    TTF_Font* open(ui::FontStyle style, int pixel_size);

    std::vector<std::filesystem::path> folders_;
    std::map<std::pair<ui::FontStyle, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_missing_;
    bool ttf_ready_ = false;
};

}  // namespace engine::render
