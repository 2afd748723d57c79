#pragma once
// Collects a board's answer to the identification request on the main thread without blocking:
// each step takes what has arrived, and the answer is complete once the line has been quiet for
// the quiet time (nothing at all arriving counts from the first step).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class IdentificationCollector {
public:
    explicit IdentificationCollector(double quiet_seconds) : quiet_(quiet_seconds) {}

    void clear() {
        bytes_.clear();
        started_ = false;
    }
    // One step: the bytes read in it (possibly none), at time now.
    void take(std::span<const std::uint8_t> read, double now) {
        if (!started_ || !read.empty()) quiet_since_ = now;
        started_ = true;
        bytes_.insert(bytes_.end(), read.begin(), read.end());
    }
    bool complete(double now) const { return started_ && now - quiet_since_ + 1e-9 >= quiet_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    double quiet_;
    std::vector<std::uint8_t> bytes_;
    double quiet_since_ = 0;
    bool started_ = false;
};
