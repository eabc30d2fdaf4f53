/*
 * Builds a chain of equal links and moves it from the root outwards, each link pulling the next.
 */
#include "model/Tentacle.h"

Tentacle::Tentacle(float totalLength, int segmentCount) : length(totalLength) {
    createSegments(segmentCount);
}

void Tentacle::createSegments(int count) {
    constexpr float kLineWidth = 1.0f;  // pixels
    constexpr int kWhite = 0xffffff;
    for (int i = 0; i < count; ++i) {
        segments.push_back(
            std::make_unique<TentacleSegment>(root, length / count, kLineWidth, kWhite));
    }
}

void Tentacle::update() {
    ofxPoint2f head = root + offset;
    head.rotate(angle, root);
    for (const auto& segment : segments) {
        segment->follow(head);
        // The moved tip is the next link's target, so the segments must stay in order.
        head = segment->getTip();
    }
}

void Tentacle::draw() const {
    for (const auto& segment : segments) segment->draw();
}
