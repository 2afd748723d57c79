/*
 * Cuts source and target into three columns and three rows at matching borders, then pairs the
 * cells. Borders are fitted to the source first, scaled, and fitted again to the target, so
 * neither side gets overlapping spans.
 */
#include "NineSlice.h"

#include <algorithm>

namespace engine::render {
namespace {

// The four edges that bound the three spans of one axis.
struct Spans {
    // Span i runs from edge[i] to edge[i + 1].
    float edge[4];
};

// Border widths near and far along one axis, clamped so they never overlap.
void fit_borders(float& near, float& far, float length) {
    near = std::max(0.0f, near);
    far = std::max(0.0f, far);
    float total = near + far;
    if (total > length && total > 0) {
        // Borders of 30 and 10 in a length of 20 shrink by 0.5 to 15 and 5, leaving no middle.
        float shrink = length / total;
        near *= shrink;
        far *= shrink;
    }
}

Spans spans(float start, float length, float near, float far) {
    return {{start, start + near, start + length - far, start + length}};
}

}  // namespace

PieceList nine_slice(const ui::Rect& source, const ui::Edges& border, const ui::Rect& target, float border_scale) {
    float src_left = border.left, src_right = border.right, src_top = border.top, src_bottom = border.bottom;
    fit_borders(src_left, src_right, source.width);
    fit_borders(src_top, src_bottom, source.height);
    // A source border of 10 at scale 2 takes 20 target pixels, so a target 100 wide from 0 has
    // edges 0, 20, 80 and 100.
    float dst_left = src_left * border_scale, dst_right = src_right * border_scale;
    float dst_top = src_top * border_scale, dst_bottom = src_bottom * border_scale;
    fit_borders(dst_left, dst_right, target.width);
    fit_borders(dst_top, dst_bottom, target.height);

    Spans sx = spans(source.x, source.width, src_left, src_right);
    Spans sy = spans(source.y, source.height, src_top, src_bottom);
    Spans dx = spans(target.x, target.width, dst_left, dst_right);
    Spans dy = spans(target.y, target.height, dst_top, dst_bottom);

    PieceList pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            ui::Rect src{sx.edge[column], sy.edge[row], sx.edge[column + 1] - sx.edge[column],
                         sy.edge[row + 1] - sy.edge[row]};
            ui::Rect dst{dx.edge[column], dy.edge[row], dx.edge[column + 1] - dx.edge[column],
                         dy.edge[row + 1] - dy.edge[row]};
            // A border of zero width empties its whole row or column; without borders only the
            // middle piece remains.
            if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) continue;
            pieces.add({src, dst});
        }
    }
    return pieces;
}

}  // namespace engine::render
