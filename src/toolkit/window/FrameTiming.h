// Frame pacing and the frame-rate measurement, as arithmetic on times since the run began.
#pragma once

#include <chrono>
#include <cstdint>

namespace window {

class FrameTiming {
public:
    using Time = std::chrono::milliseconds;

    // Until this is called, frames are not paced.
    void setTargetRate(int framesPerSecond);

    // A late frame is not made up for.
    Time pauseBeforeUpdate(Time now) const;
    void updateStarted(Time now) { lastUpdate = now; }
    void frameShown(Time now);

    bool anyFrameShown() const { return frames > 0; }
    // Frames per second; the target rate until the first frame has been shown.
    float rate() const { return measuredRate; }

private:
    void measure(Time now);

    Time budget{0};
    Time lastUpdate{0};
    Time lastMeasurement{0};
    std::int64_t frames = 0;
    int framesSinceMeasurement = 0;
    float measuredRate = 0.0f;
};

}  // namespace window
