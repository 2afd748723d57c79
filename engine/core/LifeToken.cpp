#include "LifeToken.h"

#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {

namespace life_table {
std::atomic<std::uint32_t>* chunks[max_chunks] = {};
}  // namespace life_table

namespace {

using namespace life_table;

// Slots handed out and given back. Never destroyed: lives held by static objects end after every
// destructor of this file would have run.
struct Slots {
    std::mutex lock;
    std::uint32_t used = 1;  // slot 0 stays unused
    // Given-back slots with the generation each has now: read back in order from this list, which
    // stays in cache, rather than from scattered places in the table.
    std::vector<LifeStamp> free;
};

Slots& slots() {
    static Slots* const made = new Slots;
    return *made;
}

std::atomic<std::uint32_t>& generation_of(std::uint32_t slot) {
    return chunks[slot >> chunk_bits][slot & (chunk_size - 1)];
}

}  // namespace

LifeToken::LifeToken() {
    Slots& s = slots();
    std::lock_guard guard(s.lock);
    if (!s.free.empty()) {
        slot_ = s.free.back().slot;
        generation_ = s.free.back().generation;
        s.free.pop_back();
        return;
    }
    const std::uint32_t chunk = s.used >> chunk_bits;
    if (chunk >= max_chunks) throw std::length_error("too many live scene objects and components");
    if (!chunks[chunk]) {
        chunks[chunk] = new std::atomic<std::uint32_t>[chunk_size];
        for (std::uint32_t i = 0; i < chunk_size; ++i) chunks[chunk][i].store(1, std::memory_order_relaxed);
    }
    slot_ = s.used++;
    generation_ = generation_of(slot_).load(std::memory_order_relaxed);
}

LifeToken::~LifeToken() { end(); }

void LifeToken::end() {
    if (slot_ == 0) return;
    Slots& s = slots();
    std::lock_guard guard(s.lock);
    // Generation 0 is skipped so that a wrapped counter never looks unused.
    std::uint32_t next = generation_ + 1;
    if (next == 0) next = 1;
    generation_of(slot_).store(next, std::memory_order_relaxed);
    s.free.push_back({slot_, next});
    slot_ = 0;
}

}  // namespace engine
