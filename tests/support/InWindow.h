// A test with a real window of 1280 x 720 in its own process, but without the run loop.
#pragma once

#include <GL/freeglut.h>

#include "support/Desktop.h"
#include "support/Sandbox.h"
#include "toolkit/window/ofAppGlutWindow.h"

class InWindow : public Sandbox {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    InWindow() { window.open(kWidth, kHeight); }
    ~InWindow() override { glutExit(); }

    Desktop desktop;
    ofAppGlutWindow window;
};
