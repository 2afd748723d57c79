#pragma once
// The palette's seven categories, in palette order and tab index, and the category of each
// block template.
#include <array>
#include <cstdint>
#include <string_view>

struct BlockTemplate;

enum class BlockCategory : std::uint8_t { Output, Sensors, Control, Operators, Functions, Variables, Advanced };
constexpr int block_category_count = 7;

BlockCategory block_category(const BlockTemplate& descriptor);
// The English title of a category (also its phrase name).
std::string_view category_title(BlockCategory category);
