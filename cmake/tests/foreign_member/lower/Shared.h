#pragma once
#include <string>

namespace lower {
enum class Mode : int { Off, On };
}

class Shared;  // declared again below: a forward declaration declares nothing

class Shared {
public:
    static int count;
    void own();
    void elsewhere();
    int inline_member() const { return count; }
    struct Part {
        void own_part();
    };
};
