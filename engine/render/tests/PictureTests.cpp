/*
 * Writes small pictures into the harness folder and reads them back, so that PictureLoader and
 * Screenshot are checked against real files. The good paths are a PNG round trip and a JPEG. On
 * the bad ones load must still hand back a usable placeholder and leave a log line, while
 * write_png returns false.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "EngineHarness.h"
#include "RenderProbe.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/Screenshot.h"

namespace engine::render {
namespace {

using testing_support::pixel_at;
using testing_support::pixel_near;
using testing_support::Rgba;

ui::Texture four_colours() {
    ui::Texture t;
    t.width = 2;
    t.height = 2;
    t.name = "four colours";
    // Row by row from the top left, four bytes a pixel in RGBA order: red, green, blue, then white
    // at alpha 128, which shows whether alpha survives the round trip.
    t.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    return t;
}

class PictureTest : public ::testing::Test {
protected:
    testing_support::EngineHarness harness;
    std::filesystem::path folder = harness.root_folder();
};

TEST_F(PictureTest, PngWrittenAndReadBackIsTheSame) {
    ASSERT_TRUE(Screenshot::write_png(four_colours(), folder / "four.png"));
    auto picture = PictureLoader::load(folder / "four.png");
    ASSERT_EQ(picture->width, 2);
    ASSERT_EQ(picture->height, 2);
    EXPECT_EQ(picture->pixels, four_colours().pixels);
}

TEST_F(PictureTest, JpegPicturesLoad) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SaveJPG(surface, (folder / "blue.jpg").c_str(), 95), 0);
    SDL_FreeSurface(surface);
    auto picture = PictureLoader::load(folder / "blue.jpg");
    EXPECT_EQ(picture->width, 8);
    // JPEG is lossy, so the colour is compared within 8 levels instead of exactly.
    EXPECT_TRUE(pixel_near(*picture, 4, 4, {0, 0, 255, 255}, 8));
}

TEST_F(PictureTest, MissingOrBrokenFilesGiveAVisiblePlaceholderAndALogLine) {
    {
        // The enclosing block closes the stream, so the bytes are written out before load opens
        // the file.
        std::ofstream broken(folder / "broken.png", std::ios::binary);
        broken << "not a picture at all";
    }
    for (const char* name : {"absent.png", "broken.png"}) {
        auto picture = PictureLoader::load(folder / name);
        ASSERT_FALSE(picture->empty()) << name;
        EXPECT_EQ(pixel_at(*picture, 0, 0), (Rgba{255, 0, 255, 255})) << name;
        EXPECT_EQ(pixel_at(*picture, 4, 0), (Rgba{0, 0, 0, 255})) << name;
        EXPECT_TRUE(harness.logged(name)) << name;
    }
    // read reports a missing file as null; the placeholder comes from load.
    EXPECT_EQ(PictureLoader::read(folder / "absent.png"), nullptr);
}

TEST_F(PictureTest, AScreenshotThatCannotBeWrittenReportsFailure) {
    EXPECT_FALSE(Screenshot::write_png(four_colours(), folder / "no-such-folder" / "shot.png"));
    EXPECT_TRUE(harness.logged("Cannot write the screenshot"));
    EXPECT_FALSE(Screenshot::write_png(ui::Texture{}, folder / "empty.png"));
}

}  // namespace
}  // namespace engine::render
