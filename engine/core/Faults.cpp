/*
 * Turns the exception being handled into an error log entry, and names a component by its object
 * path and readable type.
 */
#include "Faults.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "Component.h"
#include "Log.h"
#include "SceneObject.h"

namespace engine {
namespace {

std::string readable_type_name(const std::type_info& type) {
    int status = 0;
    // The demangled name is malloc'd, hence free as deleter; if demangling fails, the raw name is
    // returned.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string reason_of(std::exception_ptr error) {
    // An exception_ptr gives no direct access to its exception, so rethrowing is how what() is
    // reached.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

}  // namespace

std::string describe(const Component& component) {
    // typeid on the reference yields the most-derived type, not Component.
    return component.object().path() + " (" + readable_type_name(typeid(component)) + ")";
}

void log_fault(const std::string& what) {
    Log::error(what + " failed: " + reason_of(std::current_exception()));
}

}  // namespace engine
