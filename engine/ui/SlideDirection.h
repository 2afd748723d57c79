#pragma once
// The direction in which a slider's or scrollbar's value grows along its bar.

namespace engine::ui {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline bool is_horizontal(SlideDirection d) {
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft;
}
// Directions whose value grows towards smaller screen coordinates.
inline bool is_reversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::BottomToTop;
}

}  // namespace engine::ui
