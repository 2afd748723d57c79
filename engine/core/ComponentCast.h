#pragma once
// A look-up passes many components and dynamic_cast walks the class hierarchy for each of them.
// Whether the cast succeeds, and where it lands, depends only on the component's most-derived
// type, so each target type remembers that for the last few types it met; a repeat costs one
// typeid and a pointer compare. (Components never derive from Component virtually.)
#include <array>
#include <cstddef>
#include <typeinfo>

namespace engine {

template <class T, class Base>
T* component_cast(Base* component) {
    struct Seen {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is_a = false;
    };
    thread_local std::array<Seen, 8> seen{};
    thread_local std::size_t next = 0;

    const std::type_info* type = &typeid(*component);
    auto* bytes = reinterpret_cast<char*>(component);
    for (const Seen& s : seen)
        if (s.type == type) return s.is_a ? reinterpret_cast<T*>(bytes + s.offset) : nullptr;
    T* cast = dynamic_cast<T*>(component);
    seen[next] = {type, cast ? reinterpret_cast<char*>(cast) - bytes : 0, cast != nullptr};
    next = (next + 1) % seen.size();
    return cast;
}

}  // namespace engine
