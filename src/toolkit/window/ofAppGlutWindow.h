// The process's one window, and the run loop that drives an application in it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "toolkit/graphics/GlRenderer.h"
#include "toolkit/window/Events.h"
#include "toolkit/window/FrameTiming.h"
#include "toolkit/window/ofBaseApp.h"

class ofAppGlutWindow {
public:
    // Becomes the current window.
    ofAppGlutWindow();
    ofAppGlutWindow(const ofAppGlutWindow&) = delete;

    // Shows the window, untitled, and sends all drawing to it.
    void open(int initialWidth, int initialHeight);
    void setFrameRate(int framesPerSecond) { timing.setTargetRate(framesPerSecond); }
    // Does nothing where the driver has no switch for it.
    void setVerticalSync(bool on);
    // Takes effect when the next frame is drawn.
    void setFullscreen(bool on) { fullscreenWanted = on; }

    // Escape or the close button ends the process, with status 0.
    [[noreturn]] void run(std::unique_ptr<ofBaseApp> application);
    // Clears the window, has the application draw and shows the result.
    void showFrame(ofBaseApp& application);

    // In pixels, asked of the window system at each call.
    int width() const;
    int height() const;
    float randomWidth() const;
    float randomHeight() const;
    float frameRate() const { return timing.rate(); }

private:
    using Clock = std::chrono::steady_clock;

    void registerCallbacks();
    window::FrameTiming::Time elapsed() const;
    void applyWindowMode();
    bool takesMouseAt(int x, int y);

    void onIdle();
    void onDisplay();
    void onResize(int newWidth, int newHeight);
    void onKeyDown(int key);
    void onKeyUp(int key);
    void onButton(int button, bool down, int x, int y);
    void onMove(int x, int y);
    void onDrag(int x, int y);
    void onExit();

    std::unique_ptr<ofBaseApp> app;
    graphics::GlRenderer renderer;
    window::FrameTiming timing;
    Clock::time_point runStart;
    int latestButton = 0;

    bool fullscreenWanted = false;
    std::optional<bool> fullscreen;  // unset at first, so that the first frame applies its mode
    window::Size windowedSize{};
};

namespace window {

ofAppGlutWindow& current();

}  // namespace window
