// Feeds arbitrary bytes to the program-text check, the whole of what a file can reach before a
// program is built from it: splitting, the walk over roots and parents, and every kind's fields.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/ProgramReader.h"
#include "files/ProgramTextReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    program_text::ReadContext context;
    context.sarvento_arduino_mode = size % 2 == 1;
    (void)program_text::check_program(text, context);
    return 0;
}
