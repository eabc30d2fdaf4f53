/*
 * Places one link from its target, old tip, drift and length, and draws it in its own colour and
 * width.
 */
#include "model/TentacleSegment.h"

#include "toolkit/graphics/Drawing.h"

TentacleSegment::TentacleSegment(ofxPoint2f start, float linkLength, float lineWidth, int lineColor)
    : anchor(start), tip(start), length(linkLength), width(lineWidth), color(lineColor) {}

void TentacleSegment::follow(ofxPoint2f target) {
    // An unmoved target leaves the link as it lies.
    if (target == anchor) return;
    // At right angles to the link; the tip's two lines turn it back.
    const ofxVec2f offset = target.perpendicular(tip + drift) * length;
    anchor = target;
    tip.x = target.x + offset.y;
    tip.y = target.y - offset.x;
}

void TentacleSegment::draw() const {
    graphics::setColor(color);
    graphics::setFill(false);
    graphics::setLineWidth(width);
    graphics::line(anchor.x, anchor.y, tip.x, tip.y);
    // Jellyfish outlines set no width and rely on this one.
    graphics::setLineWidth(1.0f);
}
