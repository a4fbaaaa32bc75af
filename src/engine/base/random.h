// The game's two sources of chance. They are apart so that a change of decoration never changes a run.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace mirelo {

class Random {
public:
    static Random& Rules();       // hits, draws, everything that decides something
    static Random& Decoration();  // particles, coins, sound variants
    static void SeedAll(std::uint64_t seed);

    explicit Random(std::uint64_t seed) : bits(seed) {}

    int Range(int min, int max);        // in [min, max); min when the range is empty
    float Range(float min, float max);  // in [min, max]

    // An entry of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::mt19937_64 bits;
};

}  // namespace mirelo
