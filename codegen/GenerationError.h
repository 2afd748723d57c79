#pragma once
// A block the generators cannot write (a whole number that is not one, a slot its kind needs that
// its template lacks). It ends the regeneration; the previous outputs stay and are marked stale.
#include <stdexcept>
#include <string>

class GenerationError : public std::runtime_error {
public:
    GenerationError(std::string block_name, const std::string& problem)
        : std::runtime_error("block \"" + block_name + "\": " + problem), block_name_(std::move(block_name)) {}

    const std::string& block_name() const { return block_name_; }

private:
    std::string block_name_;
};
