/*
 * Computes how long to wait before each update and a smoothed frame rate, from times the caller
 * passes in. The caller reports each update's start and each frame shown; the wait counts from the
 * former, the rate from the latter.
 */
#include "toolkit/window/FrameTiming.h"

#include <algorithm>

namespace window {

using namespace std::chrono_literals;

void FrameTiming::setTargetRate(int framesPerSecond) {
    // Whole milliseconds: 60 frames per second gives 16. The rate must not be 0.
    budget = 1000ms / framesPerSecond;
    measuredRate = static_cast<float>(framesPerSecond);
}

FrameTiming::Time FrameTiming::pauseBeforeUpdate(Time now) const {
    return anyFrameShown() ? std::max(budget - (now - lastUpdate), 0ms) : 0ms;
}

void FrameTiming::frameShown(Time now) {
    constexpr Time kMeasuringInterval = 50ms;
    if (framesSinceMeasurement == 0 || now - lastMeasurement > kMeasuringInterval) measure(now);
    ++framesSinceMeasurement;
    ++frames;
}

void FrameTiming::measure(Time now) {
    constexpr int kUnsmoothedFrames = 4;
    const float seconds = std::chrono::duration<float>(now - lastMeasurement).count();
    // The first frame may end at 0 ms.
    const float latest = seconds > 0.0f ? framesSinceMeasurement / seconds : 0.0f;
    // Later readings are blended: 60 followed by a measured 50 gives 54 + 5 = 59.
    measuredRate = frames <= kUnsmoothedFrames ? latest : 0.9f * measuredRate + 0.1f * latest;
    lastMeasurement = now;
    framesSinceMeasurement = 0;
}

}  // namespace window
