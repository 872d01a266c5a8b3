#pragma once

#include <cstdint>
#include <iterator>

namespace sp::demo {

/// Numbers that look random and are the same on every run, with any compiler.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// From 0 to `count` - 1.
    int below(std::int64_t count) {
        state_ = state_ * 6364136223846793005U + 1442695040888963407U;
        return static_cast<int>((state_ >> 33) % count);
    }
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool chance(int percent) { return below(100) < percent; }
    /// The first places come up far more often, as best sellers and regular customers do.
    int favouring(std::int64_t count) { return below(below(count) + 1); }

    auto& pick(auto& choices) { return choices[below(std::ssize(choices))]; }

private:
    std::uint64_t state_;
};

}  // namespace sp::demo
