#pragma once
// The one entry of the superseded flow generator, for its tests and for a developer: the texts it
// writes for a block tree. Nothing in the running program calls it.
#include <string>

namespace engine {
class SceneObject;
}

namespace legacy {

struct FlowOptions {
    // The Sarvento board: blocks in value slots are written as plain statements.
    bool serial_programming = false;
    // The program stops after its last block instead of starting again.
    bool stop_after_last_block = false;
};

struct FlowTexts {
    std::string sketch;   // a whole sketch for the controller library, with the helpers it calls
    std::string listing;  // the readable listing
};

// Writes every block under canvas (its Start chain, function definitions, variable declarations).
// A name or value that cannot be written into C++ throws a GenerationError naming the block, and
// nothing is returned.
FlowTexts write_flow_sketch(engine::SceneObject& canvas, const FlowOptions& options);

}  // namespace legacy
