// One creature: a pulsing bell that swims in a straight line and trails its tentacles.
//
// An outline is one half of the bell, a first point and then three for each cubic curve. It lies
// in the bell's own frame, whose -y axis points along the heading; the other half is its mirror
// image in that axis. Angles are in degrees, clockwise on screen from +x.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Tentacle.h"
#include "toolkit/io/ofxXmlSettings.h"
#include "toolkit/math/ofPoint.h"

class Jellyfish {
public:
    using Outline = std::vector<ofxPoint2f>;

    // Takes a random heading and reads the outline file.
    Jellyfish(float x, float y);
    void loadShape(std::string fileName);
    void createTentacles(int count);

    // Swims one step, and lets the tentacles follow.
    void update();
    // Rebuilds the outline for the current phase, then advances the phase.
    void updateShape(bool eased);
    void draw() const;

    void setHeading(float degrees);
    void turn(float degrees);
    void setVelocity(ofxVec2f vector) { velocity = vector; }
    void setSize(float scale) { size = scale; }
    void setColor(int red, int green, int blue, int alpha);
    // The tentacles stay where they hang until the next update.
    void setPosition(ofxPoint2f point);
    void setPosition(float x, float y) { setPosition(ofxPoint2f(x, y)); }
    void setPosition(int x, int y) { setPosition(static_cast<float>(x), static_cast<float>(y)); }

    ofxXmlSettings xml;
    ofxPoint2f position;    // the centre, in window pixels
    ofxVec2f velocity;      // pixels per update at the end of a stroke
    ofxVec2f displacement;  // the last update's move
    float heading;
    float size;          // pixels per unit of the outline file
    float phaseStep;     // negative while the bell relaxes
    float phase;         // percent of the stroke from the start outline to the end outline
    Outline startShape;  // in the file's units
    Outline endShape;    // in the file's units
    Outline shape;       // the current outline, in pixels
    std::vector<std::unique_ptr<Tentacle>> tentacles;
    int colorR, colorG, colorB, colorA;  // the bell's fill

private:
    Outline readOutline() const;
    void printOutlines() const;
    void morph(float percent);
    void advancePhase();
    void swim();
    void hangTentacles();
    ofPoint pointOnUnderside(float t) const;
    float bellAngle() const;
    void drawBell() const;
    void traceOutline() const;
};
