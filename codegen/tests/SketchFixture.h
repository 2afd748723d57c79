#pragma once
// The generator scene on a DORV board with its four port slots filled (motors on A and B, an LED
// on 1, a touch sensor on 2), and short forms of the blocks the sketch tests use.
#include <string>

#include "GeneratorFixture.h"
#include "editor/Arduino_Element.h"

class SketchFixture : public GeneratorFixture {
public:
    SketchFixture();
    const std::string& sketch() const { return program->sketch_text(); }
};

namespace sketch_blocks {

using testing_support::BlockDescription;

// An output on a port: the port field its kind reads, and the port the editor shows.
BlockDescription led(const std::string& port);
BlockDescription motor(const std::string& port);
// A block of the template with the settings applied.
BlockDescription named(const std::string& template_name, std::function<void(Arduino_Element&)> set);

}  // namespace sketch_blocks
