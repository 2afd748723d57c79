#include "BlockOutline.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"

namespace codegen {

namespace {

constexpr std::uint32_t no_slot = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t wave_size = 8;
constexpr std::size_t no_entry = std::numeric_limits<std::size_t>::max();

std::uint32_t index_of(std::size_t index) { return static_cast<std::uint32_t>(index); }

}  // namespace

void BlockOutline::add(engine::SceneObject& top, Inactive inactive) {
    const bool skip = inactive == Inactive::Skip;
    if (skip && !top.active_self()) return;
    walk(top, skip, false);
}

const BlockOutline::Entry* BlockOutline::add_block(engine::SceneObject& block) {
    const std::size_t first = entries_.size();
    walk(block, true, true);
    return entries_.size() > first ? &entries_[first] : nullptr;
}

void BlockOutline::walk(engine::SceneObject& top, bool skip, bool block_only) {
    const std::size_t first = entries_.size();
    const std::size_t first_slot = slots_.size();
    pending_.clear();
    root_rank_.clear();
    pending_.push_back({&top, no_slot, 0});
    visit_wave(1, skip);
    if (entries_.size() == first && !block_only) {
        if (top.get_component<Drop_Slot>()) {
            push_attached(top, top.child_count() > 1 ? &top.child(1) : nullptr, no_slot, skip);
        } else {
            for (std::size_t i = top.child_count(); i-- > 0;)
                if (!skip || top.child(i).active_self()) pending_.push_back({&top.child(i), no_slot, index_of(i)});
        }
    }
    // Independent subtrees are visited side by side, a few at a time, so that their cache misses
    // overlap; the hierarchy order is restored afterwards from the compact outline.
    while (!pending_.empty()) visit_wave(std::min(pending_.size(), wave_size), skip);
    put_in_hierarchy_order(first, first_slot);
    close_runs(first);
}

void BlockOutline::visit_wave(std::size_t count, bool skip) {
    wave_.assign(pending_.end() - static_cast<std::ptrdiff_t>(count), pending_.end());
    pending_.resize(pending_.size() - count);
    // Each step makes one hop for the whole wave: the loads of a step do not wait on each other.
    // A block is an object with a record, which comes first among its components and holds its
    // slot registry, which saves looking through the others.
    for (Visit& v : wave_) v.record = v.object->get_component<Arduino_Element>();
    for (Visit& v : wave_) v.ids = v.record ? v.record->block_ID_script.get() : nullptr;
    const std::size_t first_slot = slots_.size();
    for (Visit& v : wave_) {
        if (!v.ids) continue;
        v.entry = index_of(entries_.size());
        Entry entry{v.ids, v.record, index_of(slots_.size()), 0, v.entry + 1};
        for (const auto& ref : v.ids->Slots)
            if (const Drop_Slot* slot = ref.get()) {
                slots_.push_back({SlotType{}, nullptr, nullptr});
                live_slots_.push_back(slot);
                slot_owner_.push_back(v.entry);
                ++entry.slot_count;
            }
        entries_.push_back(entry);
        reached_from_.push_back(v.from_slot);
        root_rank_.push_back(v.rank);
    }
    for (std::size_t i = 0; i < live_slots_.size(); ++i) {
        slots_[first_slot + i].type = live_slots_[i]->slotType;
        slots_[first_slot + i].object = &live_slots_[i]->object();
    }
    live_slots_.clear();
    for (std::size_t s = first_slot; s < slots_.size(); ++s) {
        engine::SceneObject& holder = *slots_[s].object;
        if (holder.child_count() > 1) slots_[s].attached = &holder.child(1);
    }
    for (const Visit& v : wave_) {
        if (!v.ids) continue;
        const Entry& entry = entries_[v.entry];
        for (std::uint32_t s = entry.first_slot + entry.slot_count; s-- > entry.first_slot;)
            push_attached(*slots_[s].object, slots_[s].attached, s, skip);
    }
}

void BlockOutline::push_attached(engine::SceneObject& holder, engine::SceneObject* attached, std::uint32_t slot,
                                 bool skip) {
    if (!attached) return;
    // The slot may sit in a part of its block; both must be shown for what they hold to run.
    if (skip && (!holder.active_self() || (holder.parent() && !holder.parent()->active_self()))) return;
    if (!skip || attached->active_self()) pending_.push_back({attached, slot, 0});
}

void BlockOutline::put_in_hierarchy_order(std::size_t first, std::size_t first_slot) {
    const std::size_t count = entries_.size() - first;
    // The block in each slot of this walk, and the tops in the order they lie.
    slot_block_.assign(slots_.size() - first_slot, no_slot);
    order_.clear();
    for (std::size_t i = first; i < entries_.size(); ++i) {
        if (reached_from_[i] == no_slot) order_.push_back(index_of(i));
        else slot_block_[reached_from_[i] - first_slot] = index_of(i);
    }
    std::sort(order_.begin(), order_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return root_rank_[a - first] < root_rank_[b - first]; });
    // A block, then the blocks in its slots in slot order, each with everything under it.
    stack_.assign(order_.rbegin(), order_.rend());
    order_.clear();
    while (!stack_.empty()) {
        const std::uint32_t e = stack_.back();
        stack_.pop_back();
        order_.push_back(e);
        const Entry& entry = entries_[e];
        for (std::uint32_t s = entry.first_slot + entry.slot_count; s-- > entry.first_slot;)
            if (slot_block_[s - first_slot] != no_slot) stack_.push_back(slot_block_[s - first_slot]);
    }
    // Move the entries to their places; the slots stay, their owners follow.
    moved_entries_.assign(entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end());
    moved_from_.assign(reached_from_.begin() + static_cast<std::ptrdiff_t>(first), reached_from_.end());
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t old = order_[k];
        const std::uint32_t now = index_of(first + k);
        entries_[now] = moved_entries_[old - first];
        entries_[now].end = now + 1;
        reached_from_[now] = moved_from_[old - first];
        const Entry& entry = entries_[now];
        for (std::uint32_t s = entry.first_slot; s < entry.first_slot + entry.slot_count; ++s) slot_owner_[s] = now;
    }
}

void BlockOutline::close_runs(std::size_t first) {
    // A block comes after the block whose slot holds it, so going backwards finishes every run
    // before the run around it takes its end.
    for (std::size_t i = entries_.size(); i-- > first;) {
        const std::uint32_t s = reached_from_[i];
        if (s == no_slot) continue;
        slots_[s].begin = index_of(i);
        slots_[s].end = entries_[i].end;
        Entry& owner = entries_[slot_owner_[s]];
        owner.end = std::max(owner.end, entries_[i].end);
    }
}

const BlockOutline::Slot* BlockOutline::slot_of(const Entry& block, SlotType type) const {
    for (std::uint32_t s = block.first_slot; s < block.first_slot + block.slot_count; ++s)
        if (slots_[s].type == type) return &slots_[s];
    return nullptr;
}

const BlockOutline::Entry* BlockOutline::find(const Arduino_Element& record) {
    // A block's fields are looked up one after another.
    if (last_found_ < entries_.size() && entries_[last_found_].record == &record) return &entries_[last_found_];
    index_records();
    const std::size_t mask = by_record_.size() - 1;
    for (std::size_t b = bucket_of(&record, mask); by_record_[b] != 0; b = (b + 1) & mask) {
        const std::size_t entry = by_record_[b] - 1;
        if (entries_[entry].record == &record) {
            last_found_ = entry;
            return &entries_[entry];
        }
    }
    return nullptr;
}

std::size_t BlockOutline::bucket_of(const Arduino_Element* record, std::size_t mask) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(record) >> 4);
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

void BlockOutline::index_records() {
    // At most half full, so that a search soon meets a free place.
    if (by_record_.empty() || by_record_.size() < 2 * entries_.size()) {
        by_record_.assign(std::bit_ceil(std::max<std::size_t>(64, 4 * entries_.size())), 0);
        indexed_ = 0;
    }
    const std::size_t mask = by_record_.size() - 1;
    for (; indexed_ < entries_.size(); ++indexed_) {
        const Arduino_Element* record = entries_[indexed_].record;
        std::size_t b = bucket_of(record, mask);
        // The first entry of a record wins: a block walked twice keeps the place it was first found at.
        while (by_record_[b] != 0 && entries_[by_record_[b] - 1].record != record) b = (b + 1) & mask;
        if (by_record_[b] == 0) by_record_[b] = index_of(indexed_ + 1);
    }
}

Arduino_Element* BlockOutline::plugged_in(const Slot& slot) const {
    if (slot.begin != slot.end) return entries_[slot.begin].record;
    return slot.attached ? slot.attached->get_component<Arduino_Element>() : nullptr;
}

void BlockOutline::shrink_to(Extent extent) {
    if (extent.entries >= entries_.size() && extent.slots >= slots_.size()) return;
    // A walk added later changed only its own entries and slots, so those before it stand as they were.
    entries_.resize(extent.entries);
    reached_from_.resize(extent.entries);
    slots_.resize(extent.slots);
    slot_owner_.resize(extent.slots);
    // The index may name dropped entries: it is built again at the next search.
    if (indexed_ > extent.entries) {
        by_record_.clear();
        indexed_ = 0;
    }
    last_found_ = no_entry;
}

void BlockOutline::clear() {
    entries_.clear();
    slots_.clear();
    reached_from_.clear();
    slot_owner_.clear();
    by_record_.clear();
    indexed_ = 0;
    last_found_ = no_entry;
}

}  // namespace codegen
