// Uses of the lower library that define nothing of it, and one definition that belongs there.
#include "lower/Shared.h"

namespace upper {

class Local {
public:
    void work();
};

void Local::work() {
    Shared shared;
    shared.own();
    const auto mode = lower::Mode::On;
    (void)mode;
}

const int copied = Shared::count;
static const auto made = [] { return Shared::Part{}; }();

}  // namespace upper

void Shared::elsewhere() {}
