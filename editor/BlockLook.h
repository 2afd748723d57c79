#pragma once
// The words on blocks and categories, in the user's language.
#include <string>
#include <string_view>

#include "BlockArt.h"

struct BlockTemplate;

// The English words on a block (its phrase name): "Motor", "Repeat", "Wait until", ...
std::string block_words(const BlockTemplate& descriptor);
// The words in the current language.
std::string block_label(const BlockTemplate& descriptor);
// The English title of a palette category (also its phrase name).
std::string_view category_title(BlockCategory category);
