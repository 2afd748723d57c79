#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EngineHarness.h"

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZZ_OWN_ALLOCATOR 1
#endif
#endif

bool kernel_offers_large_pages() {
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text((std::istreambuf_iterator<char>(mode)), {});
    return !text.empty() && text.find("[never]") == std::string::npos;
}

// The flags of the mapping that holds address, as /proc/self/smaps lists them ("rd wr mr ...").
std::string mapping_flags(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= at && at < to;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line.substr(8) + " ";
        }
    }
    return {};
}

TEST(LargePages, ObjectsMadeWhileTheEngineRunsLieOnPagesAdvisedLarge) {
#ifdef ZZ_OWN_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator has its own heap";
#endif
    if (!kernel_offers_large_pages()) GTEST_SKIP() << "the kernel offers no large pages";
    testing_support::EngineHarness harness;
    // Advice covers whole large pages, so the part of the heap below the first boundary keeps small
    // ones: past two megabytes of objects, everything new lies on advised pages.
    std::vector<std::unique_ptr<char[]>> objects;
    for (std::size_t made = 0; made < (std::size_t{3} << 20); made += 256) objects.push_back(std::make_unique<char[]>(256));
    EXPECT_NE(mapping_flags(objects.back().get()).find(" hg "), std::string::npos) << mapping_flags(objects.back().get());
}

}  // namespace
