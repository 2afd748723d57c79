#pragma once
// The aspect ratio of a size as "ratio : n" with n the smallest whole number that makes ratio * n
// a whole number at two decimals: 1920 x 1080 gives (16, 9).
#include <utility>

class AspectRatio {
public:
    // (ratio, n). A height of zero or less gives (0, 0); no n above kMaxDenominator is tried.
    static std::pair<float, float> GetAspectRatio(int x, int y, bool debug = false);
    static std::pair<float, float> GetAspectRatio(float x, float y, bool debug = false);

    static constexpr int kMaxDenominator = 10000;
};
