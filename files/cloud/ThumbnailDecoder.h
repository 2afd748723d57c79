#pragma once
// Decodes a downloaded picture (PNG, JPEG) on a worker thread, so a list full of pictures never
// holds up the frame. The routine that asked polls ready() once a frame and then takes the
// texture (nullptr when the bytes are no picture).
#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "engine/ui/Texture.h"

class ThumbnailDecoder {
public:
    explicit ThumbnailDecoder(std::vector<std::uint8_t> bytes);
    bool ready() const;
    std::shared_ptr<engine::ui::Texture> take();

private:
    std::future<std::shared_ptr<engine::ui::Texture>> decoding_;
};
