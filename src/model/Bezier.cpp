/*
 * Interpolates between two points, and gets a cubic curve point from six such steps.
 */
#include "model/Bezier.h"

void lerpPoint(ofPoint& out, const ofPoint& a, const ofPoint& b, float t) {
    out.x = a.x + (b.x - a.x) * t;
    out.y = a.y + (b.y - a.y) * t;
}

// De Casteljau's construction.
ofPoint bezierPoint(const ofPoint& p0, const ofPoint& p1, const ofPoint& p2, const ofPoint& p3,
                    float t) {
    // Three points become two, then one; t = 0 gives p0.
    ofPoint a, b, c, d, e, result;
    lerpPoint(a, p0, p1, t);
    lerpPoint(b, p1, p2, t);
    lerpPoint(c, p2, p3, t);
    lerpPoint(d, a, b, t);
    lerpPoint(e, b, c, t);
    lerpPoint(result, d, e, t);
    return result;
}
