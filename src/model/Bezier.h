// Points on lines and on cubic Bézier curves. The parameter t is not limited to 0..1.
#pragma once

#include "toolkit/math/ofPoint.h"

// Leaves out.z alone.
void lerpPoint(ofPoint& out, const ofPoint& a, const ofPoint& b, float t);

// On the curve from p0 to p3 with the control points p1 and p2.
ofPoint bezierPoint(const ofPoint& p0, const ofPoint& p1, const ofPoint& p2, const ofPoint& p3,
                    float t);
