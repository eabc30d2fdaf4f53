/*
 * Scales whole draws to a float range, taking them from one process-wide generator or from the
 * source that replaces it.
 */
#include "toolkit/math/Random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace math {
namespace {

constexpr int kDrawRange = 32768;

std::mt19937 generator;
std::function<int()> replacement;

int draw() {
    // The generator's 2^32 values divide evenly by 32768, so no remainder is favoured.
    return replacement ? replacement() : static_cast<int>(generator() % kDrawRange);
}

}  // namespace

void seedRandom() {
    using namespace std::chrono;
    generator.seed(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

float random(float bound, float otherBound) {
    const auto [low, high] = std::minmax(bound, otherBound);
    if (low == high) return low;
    // For 0 and 10, a draw of 16384 gives 5 and 32767 about 9.9997.
    return low + (high - low) * static_cast<float>(draw()) / kDrawRange;
}

void setRandomSource(std::function<int()> source) {
    replacement = std::move(source);
}

}  // namespace math
