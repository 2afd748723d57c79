#pragma once
// The repair utility's images for tests: the assets folder moves into the test's own folder and
// holds one file per image of the flash layout. The fake esptool never reads them.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tools/EsptoolFlash.h"
#include "tools/LWXRepairUtilty.h"

namespace repair_test {

class ShippedRepairImages {
public:
    explicit ShippedRepairImages(const std::filesystem::path& root) {
        ::setenv("ZUZADOZO_ASSETS_DIR", (root / "assets").c_str(), 1);
        std::filesystem::create_directories(LWXRepairUtilty::Images_Folder());
        for (const esptool_flash::Image& image : esptool_flash::kLayout)
            std::ofstream(LWXRepairUtilty::Images_Folder() / image.file) << "image";
    }
    ~ShippedRepairImages() { ::unsetenv("ZUZADOZO_ASSETS_DIR"); }
    ShippedRepairImages(const ShippedRepairImages&) = delete;
    ShippedRepairImages& operator=(const ShippedRepairImages&) = delete;
};

}  // namespace repair_test
