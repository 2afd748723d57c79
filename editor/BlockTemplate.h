#pragma once
// The descriptor of one block template: everything the builder needs to make the template object
// that palette cells, the program loader and the recordings copy. One table holds a descriptor for
// every block kind that has a block; template names are part of the program-file format.
#include <cstdint>
#include <span>
#include <string_view>

#include "Block_Type.h"
#include "SlotType.h"
#include "foundation/services/Flowcontrols.h"

// Block tags a slot can accept (the flags of Drop_Slot).
enum AcceptedTags : std::uint8_t {
    AcceptsBlockF = 1 << 0,
    AcceptsBlockNum = 1 << 1,
    AcceptsBlockM = 1 << 2,
    AcceptsBlockBool = 1 << 3,
    AcceptsBlockVar = 1 << 4,
};

// Where a slot sits on its block. Containers keep their body and inputs in the top part, the else
// body in "Middle" and their own next-block slot in "Bottom"; relinking tells them apart by name.
enum class SlotPart : std::uint8_t { Top, Middle, Bottom };

struct SlotDescriptor {
    SlotType type;
    std::uint8_t accepts;  // AcceptedTags
    SlotPart part = SlotPart::Top;
};

// Boards and modes a block is offered on (the palette hides the others).
enum OfferedBoards : std::uint8_t {
    OnDorv = 1 << 0,  // DORV, KALMO and blue DORV
    OnVeka = 1 << 1,
    OnSarvento = 1 << 2,
    OnQuillan = 1 << 3,
};
enum ModeFlags : std::uint8_t {
    InTimedMode = 1 << 0,    // the controller script and timed sketch
    InArduinoMode = 1 << 1,  // Sarvento's Arduino mode
};

struct BlockTemplate {
    std::string_view name;  // e.g. "Led-Block"; blocks are named name + "#" + number
    Flowcontrols kind;
    std::string_view tag;  // "BlockF", "BlockM", "BlockNum", "BlockBool", "BlockVar", "Function", "InitVar"
    Block_Type block_type;
    std::span<const SlotDescriptor> slots;  // in Block_ID.Slots order
    bool is_Control_Parent = false;
    bool is_Block_Container = false;
    bool has_previous_choice = false;  // its panel offers AFTER / WITH
    std::uint8_t boards = 0;           // OfferedBoards
    std::uint8_t modes = 0;            // ModeFlags
};

// Every template, in palette order.
std::span<const BlockTemplate> block_templates();
// The descriptor of a template name (exact, case-sensitive); nullptr when there is none.
const BlockTemplate* find_block_template(std::string_view name);
