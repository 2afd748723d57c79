#pragma once
// The look of blocks: which SVG picture draws each part of a block, the nine-slice borders
// that let one picture serve every size the layout gives it, the colours of each palette
// category and the icon of each component kind. Sizes and borders are canvas units.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "BlockTemplate.h"
#include "Flowcontrols.h"
#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {
class Image;
struct Sprite;
}  // namespace engine::ui

// The palette's categories, in tab order.
enum class BlockCategory : std::uint8_t { Output, Sensors, Control, Operators, Functions, Variables, Advanced };
inline constexpr int block_category_count = 7;

// Pictures drawn once per category (each category folder holds all of them).
enum class BlockPart : std::uint8_t {
    Statement,         // notch on top, tab below; also wait-until, whose top bar it is
    Hat,               // Start, Setup and function definitions: a rounded cap, tab below
    Root,              // variable declarations: nothing goes above or below
    ContainerTop,      // a C-block's (and if-else's) top bar
    ContainerBody,     // the arm down the mouth and the bottom bar with the next block's tab
    ContainerBodyEnd,  // the same without a tab: a forever loop ends its chain
    IfElseMiddle,      // the "then" mouth and the else bar leading into the else mouth
    ValueRound,        // number and variable values
    ValueHex,          // true/false values
    CompareLeftRound,
    CompareLeftHex,
    CompareMiddle,
    CompareRightRound,
    CompareRightHex,
    SlotValue,         // an empty number input: white, dashed outline
    SlotValueLit,      // the same while a dragged block would go in
    SlotCondition,
    SlotConditionLit,
    SlotStatementLit,  // where a dragged statement would go below or inside a block
    Tab,               // the category's palette tab
    Field,             // a value typed into a block: white, solid outline
};

// Pictures shared by all categories.
enum class EditorPicture : std::uint8_t { CanvasTile, BinClosed, BinOpen, Connector };

enum class ToolbarAction : std::uint8_t { New, Open, Save, Home, Connect, Upload, Play, Stop, Settings };

struct BlockPicture {
    std::string_view file;     // e.g. "statement.svg"
    engine::Vec2 size;         // the size it is drawn at unstretched
    engine::ui::Edges border;  // nine-slice borders; the layout's condition sizing reads them too
};

struct CategoryColours {
    engine::ui::Color fill;
    engine::ui::Color outline;
};

// Where stacked pictures meet. Statement-like pictures keep top_padding of transparent space
// above their top edge and hang a tab of tab_depth below their bottom edge, so a block placed
// connector_overlap above the bottom of the one before it lines up edge to edge.
namespace block_geometry {
inline constexpr float connector_overlap = 48;
inline constexpr float top_padding = 24;
inline constexpr float tab_depth = 24;
inline constexpr float container_arm_width = 64;  // x of a container's body slot
inline constexpr float outline_width = 3;
inline constexpr float corner_radius = 36;
}  // namespace block_geometry

// Labels on every category colour.
inline constexpr engine::ui::Color block_label_colour = engine::ui::Color::white();

const BlockPicture& block_picture(BlockPart part);
const BlockPicture& editor_picture(EditorPicture picture);
std::filesystem::path block_picture_file(BlockPart part, BlockCategory category);
std::filesystem::path editor_picture_file(EditorPicture picture);

CategoryColours category_colours(BlockCategory category);
BlockCategory block_category(Flowcontrols kind);

// The pictures of a template's block, in the order of the block's picture children: for a
// C-block the body part then the top bar, for if-else middle, body and top bar, for a compare
// block left, middle and right; one picture for every other block.
std::span<const BlockPart> block_parts(const BlockTemplate& descriptor);
// A slot's empty look (none for statement slots, whose mouth or gap is the look) and its lit look.
std::optional<BlockPart> empty_slot_picture(const SlotDescriptor& slot);
BlockPart lit_slot_picture(const SlotDescriptor& slot);

// File names under icons/, or nullptr for kinds without an icon.
const char* component_icon(Flowcontrols kind);
const char* toolbar_icon(ToolbarAction action);
// The icon on a category's palette tab.
const char* category_icon(BlockCategory category);
std::filesystem::path icon_file(std::string_view icon);

// The sprites that draw the pictures, one shared sprite per file: the SVG file with the table's
// nine-slice borders.
std::shared_ptr<const engine::ui::Sprite> block_sprite(BlockPart part, BlockCategory category);
std::shared_ptr<const engine::ui::Sprite> editor_sprite(EditorPicture picture);
std::shared_ptr<const engine::ui::Sprite> icon_sprite(std::string_view icon);
// Shows a sprite in an image: sliced along its borders when it has any, untinted.
void show_picture(engine::ui::Image& image, std::shared_ptr<const engine::ui::Sprite> sprite);

// A block nested an odd number of levels deep is drawn a shade darker, so a container and the
// blocks of its own colour inside it stay apart. Tints the pictures that draw the block's body
// (not its fields, icons or slot glows, nor the blocks in its slots).
void shade_for_depth(engine::SceneObject& block, int nesting_level);
