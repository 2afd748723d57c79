#pragma once
// What the fake esptool prints for a whole flash: each of the four images from 0 to 100 %.
#include <string>

#include "FakeFlashTool.h"

namespace esptool_test {

inline std::string flashes_all_four() {
    using testing_support::FakeFlashTool;
    std::string script;
    for (int image = 0; image < 4; ++image)
        for (const int percent : {0, 50, 100}) script += FakeFlashTool::prints("Writing at 0x00001000... (" + std::to_string(percent) + " %)");
    return script + FakeFlashTool::prints("Hash of data verified.");
}

}  // namespace esptool_test
