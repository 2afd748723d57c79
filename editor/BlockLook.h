#pragma once
// How a block looks until the block picture set is in: plain pictures in its category's colours
// with a white label of its words in the user's language.
#include <string>

#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

#include "BlockCategory.h"

struct BlockTemplate;

struct CategoryColours {
    engine::ui::Color fill;
    engine::ui::Color outline;
};
CategoryColours category_colours(BlockCategory category);

// The English words on a block (its phrase name): "Motor", "Repeat", "Wait until", ...
std::string block_words(const BlockTemplate& descriptor);
// The words in the current language.
std::string block_label(const BlockTemplate& descriptor);

// Nine-slice borders of the top-bar picture of containers, which the condition sizing reads when
// the picture has no sprite of its own.
constexpr engine::ui::Edges plain_top_bar_borders{0, 0, 65, 108};
