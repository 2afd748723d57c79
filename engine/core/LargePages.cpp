#include "engine/core/LargePages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {

void back_heap_with_large_pages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    static std::once_flag once;
    std::call_once(once, [] {
        constexpr std::size_t large_page = std::size_t{2} << 20;
        constexpr std::size_t reserve = std::size_t{256} << 20;  // address space only, until touched
        // Blocks up to a few megabytes (pictures, text buffers) come from the heap as well; larger
        // ones are still mapped on their own.
        mallopt(M_MMAP_THRESHOLD, 4 << 20);
        mallopt(M_TOP_PAD, static_cast<int>(reserve));
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * reserve));
        // One block the free top cannot hold makes the heap grow now, by the pad; freed, it joins
        // the top again.
        void* volatile probe = std::malloc(mallinfo2().keepcost + 4096);
        std::free(probe);

        const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
        const std::size_t top = mallinfo2().keepcost;
        if (top > end) return;
        const std::uintptr_t start = (end - top + large_page - 1) & ~(large_page - 1);
        if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    });
#endif
}

}  // namespace engine
