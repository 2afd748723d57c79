/*
 * Builds block trees for tests and turns them into sketch text, either through write for the
 * complete output or through walk, which keeps the generator open for inspection. The helpers in
 * flow_blocks describe single blocks and can be nested, so that with(led(...)) yields a lamp
 * joined WITH the block above.
 */
#include "FlowFixture.h"

#include "foundation/services/Flowcontrols.h"
#include "editor/Inventory_Blocks.h"
#include "engine/core/SceneObject.h"

// The counter is shared, so a value left by an earlier test would otherwise carry over into this
// one.
FlowFixture::FlowFixture() { Inventory_Blocks::count = 1; }

legacy::FlowTexts FlowFixture::write(const legacy::FlowOptions& options) {
    tree.relink();
    return legacy::write_flow_sketch(tree.canvas(), options);
}

// Each call replaces the generator, so a reference from an earlier walk becomes invalid. The
// canvas must have at least one root; only the first root's range is visited, with its end
// excluded.
Superseded_Generator& FlowFixture::walk(bool serial_programming, int program_loop) {
    tree.relink();
    generator = std::make_unique<Superseded_Generator>(tree.canvas(), serial_programming);
    // Must be set before the blocks are visited, because the end guard reads it to decide on the
    // stop call.
    generator->_Program_loop = program_loop;
    const auto roots = generator->roots();
    for (std::size_t k = roots.front().begin; k < roots.front().end; ++k) {
        Arduino_Element& block = *generator->block_elemets[k];
        generator->Check_State(block.Flowcontrol, block, static_cast<int>(k), "", false);
    }
    return *generator;
}

std::string joined(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces) text += piece;
    return text;
}

namespace flow_blocks {

namespace {
BlockDescription timed(BlockDescription b, const std::string& delay, const std::string& duration) {
    return b.with([delay, duration](Arduino_Element& e) {
        e.IdleTime(delay);
        e.DurationTime(duration);
    });
}
}  // namespace

BlockDescription led(const std::string& port, const std::string& delay, const std::string& duration) {
    return timed(block("Led-Block").with([port](Arduino_Element& e) {
        e.Ledport(port);
        e.Generalport(port);
    }), delay, duration);
}

BlockDescription motor(const std::string& port, const std::string& delay, const std::string& duration) {
    return timed(block("Motor-Block").with([port](Arduino_Element& e) {
        e.Motorport(port);
        e.Generalport(port);
        e.MotorSpeed("80");
    }), delay, duration);
}

BlockDescription named(const std::string& template_name, std::function<void(Arduino_Element&)> set) {
    return block(template_name).with(std::move(set));
}

BlockDescription with(BlockDescription b) {
    return b.with([](Arduino_Element& e) { e.PreviousType("WITH"); });
}

BlockDescription touch(const std::string& port) {
    return named("SimpleTouch-Block", [port](Arduino_Element& e) { e.TouchPort(port); });
}

}  // namespace flow_blocks
