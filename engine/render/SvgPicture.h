#pragma once
// A vector picture: its SVG file is read once and rasterised at the pixel size it is drawn at,
// so it stays sharp at every zoom. The last few rasters are kept, so a frame that draws it at a
// size already made rasterises nothing. A file that is missing or cannot be parsed is logged
// once and gives the missing-picture placeholder at every size.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace engine::render {

class SvgPicture {
public:
    static constexpr std::size_t default_kept_rasters = 4;
    // Larger requests are scaled down to this, as no drawing keeps bigger pictures.
    static constexpr int largest_side = 4096;

    explicit SvgPicture(const std::filesystem::path& file, std::size_t kept_rasters = default_kept_rasters);

    const std::string& name() const { return name_; }
    bool readable() const { return readable_; }
    // The size the file declares, in its own units; 0 when it cannot be read.
    int width() const { return width_; }
    int height() const { return height_; }

    // The picture fitted into width x height pixels, its proportions kept.
    std::shared_ptr<const ui::Texture> raster(int width, int height);
    // The picture at scale pixels per unit of the file. Nine-slice drawing asks for this: its
    // borders are drawn at that scale while the middle is stretched.
    std::shared_ptr<const ui::Texture> raster_at_scale(float scale);

    std::size_t kept_rasters() const { return kept_.size(); }
    std::size_t rasterisations() const { return rasterisations_; }

private:
    struct Kept {
        int width;
        int height;
        std::shared_ptr<const ui::Texture> picture;
    };
    std::shared_ptr<const ui::Texture> rasterise(int width, int height);

    std::string name_;
    std::string text_;
    bool readable_ = false;
    int width_ = 0;
    int height_ = 0;
    std::size_t capacity_;
    std::vector<Kept> kept_;  // least recently used first
    std::shared_ptr<const ui::Texture> placeholder_;
    std::size_t rasterisations_ = 0;
};

// The SVG pictures one drawer has met, each file read once.
class SvgPictures {
public:
    SvgPicture& get(const std::string& file);
    // What an image whose sprite names an SVG draws: the picture rasterised at the size shown
    // (pixels), or, when at_scale (nine-sliced or tiled), at scale pixels per unit with the
    // borders in raster pixels.
    ui::Sprite raster_sprite(const ui::Sprite& named, bool at_scale, Vec2 pixels, float scale);
    std::size_t rasterisations() const;

private:
    std::unordered_map<std::string, std::unique_ptr<SvgPicture>> pictures_;
};

}  // namespace engine::render
