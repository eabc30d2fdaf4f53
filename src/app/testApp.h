// The application: the jellyfish on screen, the commands that work on them, the settings panel,
// the text lines and the recording.
#pragma once

#include <memory>
#include <vector>

#include "model/Jellyfish.h"
#include "toolkit/graphics/ofImage.h"
#include "toolkit/panel/ofxSimpleGuiToo.h"
#include "toolkit/window/ofBaseApp.h"

class testApp : public ofBaseApp {
public:
    void setup() override;
    void update() override;
    void draw() override;

    void keyPressed(int key) override;
    void keyReleased(int /*key*/) override {}
    void mouseMoved(int /*x*/, int /*y*/) override {}
    void mouseDragged(int x, int y, int button) override;
    void mousePressed(int x, int y, int button) override;
    using ofBaseApp::mouseReleased;
    void mouseReleased(int /*x*/, int /*y*/, int /*button*/) override {}

    void toggleFullscreen();

    bool fullscreen = false;
    bool paused = false;

    // The panel shows, loads and saves all seven, but only easeAnimation changes the animation.
    ofxSimpleGuiToo gui;
    int baseColorRed = 0;
    int baseColorGreen = 0;
    int baseColorBlue = 0;
    int baseColorAlpha = 0;
    float size = 0.0f;
    bool easeAnimation = false;
    float rotation = 0.0f;

    std::vector<std::unique_ptr<Jellyfish>> jellyfishes;  // oldest first, and drawn lowest

    bool saveImages = false;
    int frameIndex = 0;  // the number of the next recorded frame
    ofImage screenGrab;

private:
    void setupPanel();
    void addJellyfish();
    void moveFirstJellyfish(int x, int y);
    void drawTextLines() const;
    void toggleRecording();
    void recordFrame();
};
