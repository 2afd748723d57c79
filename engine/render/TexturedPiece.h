#pragma once
// A part of a picture and where it goes: the source in texture pixels, the target in the
// local pixels of an ItemSpace.
#include <array>
#include <cstddef>

#include "engine/ui/Rect.h"

namespace engine::render {

struct TexturedPiece {
    ui::Rect source;
    ui::Rect target;
    constexpr bool operator==(const TexturedPiece&) const = default;
};

// At most nine pieces (a nine-slice), kept without allocating: images are drawn every frame.
class PieceList {
public:
    void add(const TexturedPiece& piece) { pieces_[count_++] = piece; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const TexturedPiece& operator[](std::size_t i) const { return pieces_[i]; }
    const TexturedPiece* begin() const { return pieces_.data(); }
    const TexturedPiece* end() const { return pieces_.data() + count_; }

private:
    std::array<TexturedPiece, 9> pieces_{};
    std::size_t count_ = 0;
};

}  // namespace engine::render
