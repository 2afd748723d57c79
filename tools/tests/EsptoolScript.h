#pragma once
// What the fake esptool prints, in the shapes a flash can take: each of the four images from 0 to
// 100 %; the three small images done at once ("(100 %)" each) and only the firmware counted
// from 3 %; a run whose first value is above 9; and runs cut part-way.
#include <initializer_list>
#include <string>

#include "FakeFlashTool.h"

namespace esptool_test {

inline std::string prints_progress(std::initializer_list<int> percents) {
    std::string script;
    for (const int percent : percents)
        script += testing_support::FakeFlashTool::prints("Writing at 0x00001000... (" + std::to_string(percent) + " %)");
    return script;
}

inline std::string flashes_all_four() {
    std::string script;
    for (int image = 0; image < 4; ++image) script += prints_progress({0, 50, 100});
    return script + testing_support::FakeFlashTool::prints("Hash of data verified.");
}

inline std::string flashes_small_images_at_once() {
    return prints_progress({100, 100, 100, 3, 50, 100}) + testing_support::FakeFlashTool::prints("Hash of data verified.");
}

}  // namespace esptool_test
