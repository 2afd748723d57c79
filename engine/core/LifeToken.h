#pragma once
// The life of one scene object or component, as a slot in a dense table of generation numbers.
// A Ref keeps the slot and the generation it saw; the object is alive while they still match.
// Checking reads four bytes from a table that stays in cache, instead of a separate allocation
// per object, which is what a relinking pass over thousands of blocks spends its time on.
#include <atomic>
#include <cstdint>

namespace engine {

namespace life_table {
// Slot s's generation is chunks[s >> chunk_bits][s & (chunk_size - 1)]. Chunks never move or go,
// so a stamp is checked without a lock while another thread makes objects.
constexpr std::uint32_t chunk_bits = 12;
constexpr std::uint32_t chunk_size = 1u << chunk_bits;
constexpr std::uint32_t max_chunks = 1u << 12;
extern std::atomic<std::uint32_t>* chunks[max_chunks];
}  // namespace life_table

// What a Ref remembers: slot 0 is never handed out, so a default stamp is never alive.
struct LifeStamp {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool alive() const {
        using namespace life_table;
        return slot != 0 &&
               chunks[slot >> chunk_bits][slot & (chunk_size - 1)].load(std::memory_order_relaxed) == generation;
    }
};

class LifeToken {
public:
    LifeToken();
    ~LifeToken();
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    // Ends the life now: every stamp taken so far reads as dead. Later calls do nothing.
    void end();
    LifeStamp stamp() const { return {slot_, generation_}; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
