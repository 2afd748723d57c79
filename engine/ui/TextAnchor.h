#pragma once
// Where content sits in a rectangle: text in its label, children in a layout group.
namespace engine::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

}  // namespace engine::ui
