/*
 * Runs the application frame by frame: update() moves the jellyfish and rebuilds their outlines,
 * draw() paints them, the panel and the text, and then records the picture if asked. Key and mouse
 * handlers change the same fields, so a command shows from the next update or draw on. An open
 * window is needed, because new jellyfish and the text lines take their places from it.
 */
#include "app/testApp.h"

#include <Poco/Format.h>

#include <cstdio>

#include "toolkit/graphics/Drawing.h"
#include "toolkit/math/Random.h"
#include "toolkit/window/ofAppGlutWindow.h"

namespace {

// Sized for the longest name an int can give, with the terminating zero counted by sizeof. Index 7
// gives output_0007.png.
char outputFileName[sizeof "output/output_-2147483648.png"];

}  // namespace

void testApp::setup() {
    math::seedRandom();
    graphics::setBackground(0, 0, 0);
    fullscreen = false;
    paused = false;
    setupPanel();
    addJellyfish();
    frameIndex = 0;
    saveImages = false;
}

void testApp::setupPanel() {
    constexpr float kNoSmoothing = 0.0f;
    gui.addSlider("Base Color Red", &baseColorRed, 0, 255);
    gui.addSlider("Base Color Green", &baseColorGreen, 0, 255);
    gui.addSlider("Base Color Blue", &baseColorBlue, 0, 255);
    gui.addSlider("Base Color Alpha", &baseColorAlpha, 0, 255);
    gui.addSlider("Size", &size, 10.0f, 1000.0f, kNoSmoothing);
    gui.addToggle("Ease animation", &easeAnimation);
    gui.addSlider("Rotation", &rotation, 0.0f, 360.0f, kNoSmoothing);
    gui.loadFromXML("ofxSimpleGuiToo.xml");
    gui.setShown(false);
}

void testApp::update() {
    if (paused) return;
    for (const auto& jellyfish : jellyfishes) {
        // This call swims and hangs the tentacles by the phase and outline of the previous
        // updateShape(), so swapping the two would shift the motion by a step against the pulse.
        jellyfish->update();
        jellyfish->updateShape(easeAnimation);
    }
}

void testApp::draw() {
    for (const auto& jellyfish : jellyfishes) jellyfish->draw();
    gui.draw();
    drawTextLines();
    // Last, so that the picture also holds the panel and the text.
    if (saveImages) recordFrame();
}

void testApp::drawTextLines() const {
    constexpr int kMargin = 10;        // pixels
    constexpr int kRateBaseline = 20;  // pixels
    if (!gui.isShown()) {
        graphics::setColor(0xffffff);
        // Poco checks argument types, and a plain %f expects a double.
        const double rate = window::current().frameRate();
        graphics::text(Poco::format("FPS: %.7f", rate), kMargin, kRateBaseline);
    }
    // White from the line above, or light grey from the panel.
    graphics::text("Press G to toggle GUI", kMargin, window::current().height() - kMargin);
}

void testApp::recordFrame() {
    std::snprintf(outputFileName, sizeof outputFileName, "output/output_%.4i.png", frameIndex);
    screenGrab.grabScreen(0, 0, window::current().width(), window::current().height());
    std::printf("Saving file: %s\n", outputFileName);
    screenGrab.saveImage(outputFileName);
    // The index survives switching recording off and on, so a second take continues the numbering.
    ++frameIndex;
}

void testApp::keyPressed(int key) {
    switch (key) {
        case 'r':
        case 'R':
            toggleRecording();
            break;
        case 'p':
        case 'P':
            paused = !paused;
            break;
        case 'c':
        case '0':
            jellyfishes.clear();
            break;
        case 'f':
        case 'F':
            toggleFullscreen();
            break;
        case 'g':
        case 'G':
            gui.toggleShown();
            break;
        case '+':
        case window::kKeyUp:
            addJellyfish();
            break;
        case '-':
        case window::kKeyDown:
            // The newest goes first; pop_back() on an empty vector would be undefined.
            if (!jellyfishes.empty()) jellyfishes.pop_back();
            break;
    }
}

void testApp::mouseDragged(int x, int y, int) {
    moveFirstJellyfish(x, y);
}

void testApp::mousePressed(int x, int y, int) {
    moveFirstJellyfish(x, y);
}

void testApp::toggleFullscreen() {
    fullscreen = !fullscreen;
    window::current().setFullscreen(fullscreen);
}

void testApp::toggleRecording() {
    saveImages = !saveImages;
    std::puts(saveImages ? "save_images=aan" : "save_images=uit");
}

void testApp::addJellyfish() {
    const float x = window::current().randomWidth();
    const float y = window::current().randomHeight();
    jellyfishes.push_back(std::make_unique<Jellyfish>(x, y));
}

void testApp::moveFirstJellyfish(int x, int y) {
    // While the panel is shown, the mouse moves no jellyfish.
    if (!gui.isShown() && !jellyfishes.empty()) jellyfishes.front()->setPosition(x, y);
}
