// The hooks through which the run loop drives an application. All do nothing until overridden.
#pragma once

class ofBaseApp {
public:
    virtual ~ofBaseApp() = default;

    virtual void setup() {}
    virtual void update() {}
    virtual void draw() {}
    virtual void exit() {}
    virtual void windowResized(int /*width*/, int /*height*/) {}

    // An ordinary key is its 8-bit character code, a special key 256 plus GLUT's number for it.
    virtual void keyPressed(int /*key*/) {}
    virtual void keyReleased(int /*key*/) {}

    // In window pixels. The buttons are 0 (left), 1 (middle) and 2 (right).
    virtual void mouseMoved(int /*x*/, int /*y*/) {}
    virtual void mouseDragged(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mousePressed(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mouseReleased() {}
    virtual void mouseReleased(int /*x*/, int /*y*/, int /*button*/) {}

    // Never called: the toolkit starts no sound stream.
    virtual void audioInput(float* /*samples*/, int /*bufferSize*/, int /*channels*/) {}
    virtual void audioOutput(float* /*samples*/, int /*bufferSize*/, int /*channels*/) {}

    int mouseX = 0;
    int mouseY = 0;
};
