#pragma once
// The blocks of a tree in hierarchy order, taken in one walk: a block, then the blocks in its
// slots in slot order, each slot's block with everything under it before the next slot. Each
// block keeps its slots, and each slot the run of blocks reached through it, so the writers find
// a slot, the block plugged into it and a container's contents without going back into the scene
// tree: its objects lie far apart in memory, and every hop there is a cache miss. Only blocks and
// their slots are visited, not the pictures, panels and connector lines around them, and the walk
// keeps its own stack: a chain hangs block under block, so trees are as deep as programs are long.
//
// A block's slots are its children (or children of its "Middle" and "Bottom" parts) in the order of
// Block_ID.Slots, as the template builder makes them, so this order is the order of the objects.
//
// The outline holds plain pointers into the tree: it is good while nothing is added, moved or
// destroyed (while the hierarchy version stays), and no longer.
#include <cstdint>
#include <span>
#include <vector>

class Arduino_Element;
class Block_ID;
class Drop_Slot;
enum class SlotType : int;

namespace engine {
class SceneObject;
}

namespace codegen {

enum class Inactive { Skip, Include };

class BlockOutline {
public:
    struct Entry {
        Block_ID* ids = nullptr;
        Arduino_Element* record = nullptr;
        std::uint32_t first_slot = 0;       // its slots: the outline's [first_slot, first_slot + slot_count)
        std::uint32_t slot_count = 0;
        std::uint32_t end = 0;              // one past the last block under it
    };
    struct Slot {
        SlotType type{};
        engine::SceneObject* object = nullptr;
        engine::SceneObject* attached = nullptr;  // the slot object's child 1, shown or not
        // The blocks reached through the slot: entries()[begin, end), empty when what it holds
        // is hidden or not a block.
        std::uint32_t begin = 0, end = 0;
    };

    // Adds the blocks at or below top: top itself when it is a block, the block in top when it is
    // a slot, else the blocks lying directly on it (the canvas's roots), and everything in their
    // slots. top's ancestors are taken as shown (callers start from the canvas, a root or a block
    // being written), so a long chain is not climbed for every container in it.
    void add(engine::SceneObject& top, Inactive inactive);
    // Adds a block being written and what is shown below it, whether or not the block itself is
    // shown (a value block hidden in its slot is still written through it). Returns its entry,
    // nullptr when the object is not a block.
    const Entry* add_block(engine::SceneObject& block);

    std::span<const Entry> entries() const { return entries_; }
    // The first slot of the type, as the template lists them; nullptr when it has none.
    const Slot* slot_of(const Entry& block, SlotType type) const;
    // The entry of a record's block, nullptr when no walk reached it.
    const Entry* find(const Arduino_Element& record);
    // The record of the block plugged into a slot, shown or not.
    Arduino_Element* plugged_in(const Slot& slot) const;

    void clear();

    // How much the outline holds, to go back to once a pass has added the blocks it wrote.
    struct Extent {
        std::size_t entries = 0, slots = 0;
    };
    Extent extent() const { return {entries_.size(), slots_.size()}; }
    // Drops what was added after extent was taken.
    void shrink_to(Extent extent);

private:
    // block_only: top is a block being written; nothing is looked for around it when it is not.
    void walk(engine::SceneObject& top, bool skip, bool block_only);
    // Visits the last count pending objects together.
    void visit_wave(std::size_t count, bool skip);
    void push_attached(engine::SceneObject& holder, engine::SceneObject* attached, std::uint32_t slot, bool skip);
    // Reorders the entries a walk added (from first, with its slots from first_slot) from the
    // order they were visited in into hierarchy order.
    void put_in_hierarchy_order(std::size_t first, std::size_t first_slot);
    void close_runs(std::size_t first);
    void index_records();
    static std::size_t bucket_of(const Arduino_Element* record, std::size_t mask);

    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    // For each entry, the slot it was reached through (no_slot for a top); for each slot, its block.
    std::vector<std::uint32_t> reached_from_;
    std::vector<std::uint32_t> slot_owner_;
    struct Pending {
        engine::SceneObject* object;
        std::uint32_t from_slot;
        std::uint32_t rank;  // of a top: where it lies among its siblings
    };
    std::vector<Pending> pending_;
    // Working space of a walk, kept for the next one.
    struct Visit : Pending {
        Visit(const Pending& p) : Pending(p) {}
        Arduino_Element* record = nullptr;
        Block_ID* ids = nullptr;
        std::uint32_t entry = 0;
    };
    std::vector<Visit> wave_;
    std::vector<const Drop_Slot*> live_slots_;
    std::vector<std::uint32_t> root_rank_, slot_block_, order_, stack_, moved_from_;
    std::vector<Entry> moved_entries_;
    // The entries by record (open addressing: entry index + 1, 0 where free), built on the first
    // find and extended as entries are added.
    std::vector<std::uint32_t> by_record_;
    std::size_t indexed_ = 0;
    std::size_t last_found_ = static_cast<std::size_t>(-1);
};

}  // namespace codegen
