/*
 * Runs the texture, text and image caches on the renderer of a small software canvas and checks
 * when they reuse an entry and when they let it go. Repeated get calls with equal arguments must
 * give the same pointer, which shows that nothing was made twice. end_frame closes a frame: it
 * drops entries whose picture has no owner left, and text or image entries that went undrawn for
 * many frames. The tests own the pictures, so resetting their pointer ends a picture's life.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/FontLibrary.h"
#include "engine/render/ImageCache.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"

namespace engine::render {
namespace {

// Made with new, not make_shared: the picture's memory is then freed as soon as the last owner
// lets go, while the cache still holds its weak pointer, so the address can come back.
std::shared_ptr<ui::Texture> picture(int w, int h) {
    std::shared_ptr<ui::Texture> t(new ui::Texture);
    t->width = w;
    t->height = h;
    t->pixels.assign(static_cast<std::size_t>(w) * h * 4, 255);
    return t;
}

TEST(TextureCache, UploadsOncePerPictureAndReleasesPicturesThatAreGone) {
    SoftwareCanvas canvas(8, 8);
    TextureCache cache(canvas.renderer());
    auto first = picture(2, 2);
    SDL_Texture* uploaded = cache.get(first);
    ASSERT_NE(uploaded, nullptr);
    EXPECT_EQ(cache.get(first), uploaded);

    cache.end_frame();
    EXPECT_EQ(cache.size(), 1u);
    first.reset();
    // The cache's weak pointer does not keep the picture alive, so once first lets go, this
    // end_frame finds it gone.
    cache.end_frame();
    EXPECT_EQ(cache.size(), 0u);
}

TEST(TextureCache, APictureAtAFreedAddressIsUploadedAfresh) {
    SoftwareCanvas canvas(8, 8);
    TextureCache cache(canvas.renderer());
    auto first = picture(2, 2);
    const ui::Texture* address = first.get();
    ASSERT_NE(cache.get(first), nullptr);
    // No end_frame follows, so the dead picture's entry is still unswept when the address comes
    // back, and get has to notice by itself.
    first.reset();
    // Build pictures until one lands where the old one was (the allocator usually reuses it).
    std::vector<std::shared_ptr<ui::Texture>> made;
    // Misses stay alive in made, which forces the allocator to try another address each time
    // round.
    for (int i = 0; i < 64 && (made.empty() || made.back().get() != address); ++i) made.push_back(picture(4, 3));
    if (made.back().get() != address) GTEST_SKIP() << "the allocator did not reuse the address";
    SDL_Texture* texture = cache.get(made.back());
    ASSERT_NE(texture, nullptr);
    int w = 0, h = 0;
    // The sizes tell the uploads apart: a stale texture would measure 2 x 2.
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 3);
}

TEST(TextureCache, EmptyPicturesGiveNothing) {
    SoftwareCanvas canvas(8, 8);
    TextureCache cache(canvas.renderer());
    EXPECT_EQ(cache.get(nullptr), nullptr);
    EXPECT_EQ(cache.get(std::make_shared<ui::Texture>()), nullptr);
}

TEST(TextCache, RendersATextOnceAndDropsItWhenNoLongerDrawn) {
    const Rgb white{255, 255, 255};
    SoftwareCanvas canvas(8, 8);
    FontLibrary fonts;
    TextCache cache(canvas.renderer(), fonts);
    const TextCache::Entry* hello = cache.get("Hello", ui::FontStyle::Normal, 16, white);
    ASSERT_NE(hello, nullptr) << "DejaVu fonts are installed by the install script";
    EXPECT_GT(hello->width, 20);
    EXPECT_GT(hello->height, 10);
    EXPECT_EQ(cache.get("Hello", ui::FontStyle::Normal, 16, white), hello);
    EXPECT_NE(cache.get("Hello", ui::FontStyle::Bold, 16, white), hello);
    // Colour counts too, giving three entries: normal white, bold white and bold red.
    EXPECT_NE(cache.get("Hello", ui::FontStyle::Bold, 16, {255, 0, 0}), cache.get("Hello", ui::FontStyle::Bold, 16, white));
    EXPECT_EQ(cache.size(), 3u);

    // Thirty frames without use are not enough to drop the two bold entries; after a hundred more,
    // 130 in all, they must be gone.
    for (int frame = 0; frame < 30; ++frame) {
        cache.get("Hello", ui::FontStyle::Normal, 16, white);
        cache.end_frame();
    }
    EXPECT_EQ(cache.size(), 3u);
    for (int frame = 0; frame < 100; ++frame) {
        cache.get("Hello", ui::FontStyle::Normal, 16, white);
        cache.end_frame();
    }
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.get("", ui::FontStyle::Normal, 16, white), nullptr);
}

TEST(ImageCache, KeepsOneReadyPicturePerLookWhileItIsDrawn) {
    SoftwareCanvas canvas(8, 8);
    ImageCache cache(canvas.renderer());
    auto sprite = picture(3, 3);
    ImageLook look{{0, 0, 3, 3}, {1, 1, 1, 1}, 1, true, 40, 20, {255, 0, 0}};
    const ImageCache::Entry* red = cache.get(sprite, look);
    ASSERT_NE(red, nullptr);
    int w = 0, h = 0;
    // The texture has the size asked for in the look, not the 3 x 3 of its source.
    SDL_QueryTexture(red->texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(cache.get(sprite, look), red);
    ImageLook blue = look;
    blue.tint = {0, 0, 255};
    EXPECT_NE(cache.get(sprite, blue), red);
    EXPECT_EQ(cache.size(), 2u);

    for (int frame = 0; frame < 100; ++frame) {
        cache.get(sprite, look);
        cache.end_frame();
    }
    EXPECT_EQ(cache.size(), 1u);
    // The red entry was drawn a moment ago, so it goes because its source died, not from disuse.
    sprite.reset();
    cache.end_frame();
    EXPECT_EQ(cache.size(), 0u);
}

TEST(ImageCache, RefusesEmptyAndOversizedLooks) {
    SoftwareCanvas canvas(8, 8);
    ImageCache cache(canvas.renderer());
    auto sprite = picture(2, 2);
    // Each call breaks one thing: a width of zero, a width one past the limit, then no source
    // picture.
    EXPECT_EQ(cache.get(sprite, {{0, 0, 2, 2}, {}, 1, false, 0, 10, {255, 255, 255}}), nullptr);
    EXPECT_EQ(cache.get(sprite, {{0, 0, 2, 2}, {}, 1, false, ImageCache::largest_side + 1, 10, {255, 255, 255}}),
              nullptr);
    EXPECT_EQ(cache.get(nullptr, {{0, 0, 2, 2}, {}, 1, false, 4, 4, {255, 255, 255}}), nullptr);
}

}  // namespace
}  // namespace engine::render
