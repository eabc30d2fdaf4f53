// One link of a tentacle: a line of fixed length whose tip is dragged after its anchor.
#pragma once

#include "toolkit/math/ofPoint.h"

class TentacleSegment {
public:
    // Anchor and tip both lie on `start` until the link first moves.
    TentacleSegment(ofxPoint2f start, float linkLength, float lineWidth, int lineColor);

    // Puts the anchor on the target, and the tip one length from there towards where it was.
    void follow(ofxPoint2f target);
    void draw() const;

    ofxPoint2f getAnchor() const { return anchor; }
    ofxPoint2f getTip() const { return tip; }
    void setColor(int lineColor) { color = lineColor; }
    void setWidth(float lineWidth) { width = lineWidth; }

    ofxPoint2f anchor;
    ofxPoint2f tip;
    float length;    // pixels
    float width;     // pixels
    int color;       // 0xRRGGBB
    ofxVec2f drift;  // shifts the point that the tip is drawn towards
};
