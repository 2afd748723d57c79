/*
 * The first call opens the library and later calls share that object; a failed open throws and
 * leaves the next call to try again.
 */
#include "BuiltLibrary.h"

#include <memory>
#include <stdexcept>

namespace vyn::testing {

const NativeLibrary& built_library() {
    static const std::unique_ptr<NativeLibrary> library = [] {
        std::string error;
        auto opened = NativeLibrary::open(ZZ_VYN_LIBRARY, error);
        if (!opened) throw std::runtime_error(error);
        return opened;
    }();
    return *library;
}

}  // namespace vyn::testing
