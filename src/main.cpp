#include <cstdio>
#include <memory>

#include "app/testApp.h"
#include "toolkit/graphics/Drawing.h"
#include "toolkit/window/ofAppGlutWindow.h"

int main() {
    constexpr int kWidth = 1280;    // pixels
    constexpr int kHeight = 720;    // pixels
    constexpr int kFrameRate = 25;  // frames per second

    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);  // a pipe would hold the lines back

    ofAppGlutWindow window;
    window.open(kWidth, kHeight);
    window.setFrameRate(kFrameRate);
    window.setVerticalSync(false);
    graphics::setSmoothing(true);
    window.run(std::make_unique<testApp>());
}
