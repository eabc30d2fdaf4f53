// The process's random numbers, all made from whole draws between 0 and 32767.
#pragma once

#include <functional>

namespace math {

// Seeds the generator with the system's millisecond tick count.
void seedRandom();

// From the smaller bound up to, but without, the larger. Equal bounds cost no draw.
float random(float bound, float otherBound);

// Takes the draws from `source` instead of the generator, until it is called with an empty one.
void setRandomSource(std::function<int()> source);

}  // namespace math
