#include "BlockOutline.h"

#include <algorithm>
#include <limits>

#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"

namespace codegen {

namespace {

constexpr std::uint32_t no_slot = std::numeric_limits<std::uint32_t>::max();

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
    pending_.clear();
    if (!visit(top, no_slot, skip) && !block_only) {
        if (top.get_component<Drop_Slot>()) {
            push_attached(top, top.child_count() > 1 ? &top.child(1) : nullptr, no_slot, skip);
        } else {
            for (std::size_t i = top.child_count(); i-- > 0;)
                if (!skip || top.child(i).active_self()) pending_.push_back({&top.child(i), no_slot});
        }
    }
    // Visited blocks come off the stack in order: a block's slots are pushed last slot first.
    while (!pending_.empty()) {
        const Pending next = pending_.back();
        pending_.pop_back();
        visit(*next.object, next.from_slot, skip);
    }
    close_runs(first);
}

bool BlockOutline::visit(engine::SceneObject& object, std::uint32_t from_slot, bool skip) {
    // The record comes first among a block's components and holds its slot registry, which
    // saves looking through the others.
    Arduino_Element* own_record = object.get_component<Arduino_Element>();
    Block_ID* ids = own_record ? own_record->block_ID_script.get() : nullptr;
    if (!ids || &ids->object() != &object) ids = object.get_component<Block_ID>();
    if (!ids) return false;
    Arduino_Element* record = ids->ardElement.get();
    const std::uint32_t index = index_of(entries_.size());
    Entry entry{ids, record ? record : own_record, index_of(slots_.size()), 0, index + 1};
    for (const auto& ref : ids->Slots) {
        const Drop_Slot* slot = ref.get();
        if (!slot) continue;
        engine::SceneObject& holder = slot->object();
        slots_.push_back({slot->slotType, &holder, holder.child_count() > 1 ? &holder.child(1) : nullptr});
        slot_owner_.push_back(index);
        ++entry.slot_count;
    }
    entries_.push_back(entry);
    reached_from_.push_back(from_slot);
    for (std::uint32_t s = entry.first_slot + entry.slot_count; s-- > entry.first_slot;)
        push_attached(*slots_[s].object, slots_[s].attached, s, skip);
    return true;
}

void BlockOutline::push_attached(engine::SceneObject& holder, engine::SceneObject* attached, std::uint32_t slot,
                                 bool skip) {
    if (!attached) return;
    // The slot may sit in a part of its block; both must be shown for what they hold to run.
    if (skip && (!holder.active_self() || (holder.parent() && !holder.parent()->active_self()))) return;
    if (!skip || attached->active_self()) pending_.push_back({attached, slot});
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
    if (by_record_.empty()) by_record_.reserve(entries_.size());
    for (; indexed_ < entries_.size(); ++indexed_)
        if (const Arduino_Element* r = entries_[indexed_].record) by_record_.try_emplace(r, index_of(indexed_));
    auto it = by_record_.find(&record);
    return it == by_record_.end() ? nullptr : &entries_[it->second];
}

Arduino_Element* BlockOutline::plugged_in(const Slot& slot) const {
    if (slot.begin != slot.end) return entries_[slot.begin].record;
    return slot.attached ? slot.attached->get_component<Arduino_Element>() : nullptr;
}

void BlockOutline::clear() {
    entries_.clear();
    slots_.clear();
    reached_from_.clear();
    slot_owner_.clear();
    by_record_.clear();
    indexed_ = 0;
}

}  // namespace codegen
