/*
 * Finds the ratio by multiplying x / y by 1, 2, 3 and so on until the product is whole at two
 * decimals.
 */
#include "foundation/state/AspectRatio.h"

#include <cfenv>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"

namespace {

// Rounds half to even, as the ratio's definition asks.
double round_even(double value) { return std::nearbyint(value); }

}  // namespace

std::pair<float, float> AspectRatio::GetAspectRatio(int x, int y, bool debug) {
    // The casts select the float overload; without them this call would recurse into itself.
    return GetAspectRatio(static_cast<float>(x), static_cast<float>(y), debug);
}

std::pair<float, float> AspectRatio::GetAspectRatio(float x, float y, bool debug) {
    // A zero height has no ratio; searching for one would never end.
    if (!(y > 0)) return {0.0f, 0.0f};
    // nearbyint follows the current rounding mode, which stays set after the return.
    std::fesetround(FE_TONEAREST);
    const float f = x / y;
    float v = f;
    double r = 0;
    int n = 1;
    for (; n <= kMaxDenominator; ++n) {
        v = f * static_cast<float>(n);
        r = round_even(static_cast<double>(v) * 100.0) / 100.0;
        const double w = round_even(static_cast<double>(v));
        // 1920 x 1080: n = 8 gives 14.22 against 14, n = 9 gives 16 against 16 and stops.
        if (r == w) break;
    }
    // No n fitted, so the plain ratio at two decimals is returned over 1.
    if (n > kMaxDenominator) {
        n = 1;
        r = round_even(static_cast<double>(f) * 100.0) / 100.0;
        v = f;
    }
    if (debug) {
        std::ostringstream line;
        line << "Aspect ratio is " << v << ":" << n << " (Resolution: " << x << "x" << y << ")";
        engine::Log::debug(line.str());
    }
    return {static_cast<float>(r), static_cast<float>(n)};
}
