// A chain of segments that trails behind its root, in window coordinates.
#pragma once

#include <memory>
#include <vector>

#include "model/TentacleSegment.h"

class Tentacle {
public:
    // The segments lie at (0, 0) until the first update, wherever the root is put.
    Tentacle(float totalLength, int segmentCount);
    void createSegments(int count);

    void update();
    void draw() const;

    void setRoot(ofxPoint2f point) { root = point; }
    void setRoot(float x, float y) { setRoot(ofxPoint2f(x, y)); }
    void setRoot(int x, int y) { setRoot(static_cast<float>(x), static_cast<float>(y)); }
    void setOffset(ofxVec2f vector) { offset = vector; }
    void setAngle(float degrees) { angle = degrees; }

    float length;  // pixels
    ofxPoint2f root;
    ofxVec2f offset;     // from the root to the head of the chain, before it is turned
    float angle = 0.0f;  // degrees by which the offset is turned
    std::vector<std::unique_ptr<TentacleSegment>> segments;  // from the root outwards
};
