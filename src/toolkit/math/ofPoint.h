// Points and vectors of the plane. A third coordinate is carried along but takes no part: a new
// value gets z = 0, and an operation in place leaves z alone.
#pragma once

#include <cmath>

namespace math {

constexpr double kPi = 3.14159265358979323846;

// Rounded to float on purpose: it decides the last bit of a turned vector's length.
inline double radians(float degrees) {
    return static_cast<float>(degrees * (kPi / 180.0));
}

}  // namespace math

struct ofPoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    ofPoint() = default;
    ofPoint(float atX, float atY, float atZ = 0.0f) : x(atX), y(atY), z(atZ) {}

    // With y growing downwards, a positive angle turns clockwise.
    void rotate(float degrees, const ofPoint& pivot = {0.0f, 0.0f}) {
        const double angle = math::radians(degrees);
        const double dx = double{x} - pivot.x;
        const double dy = double{y} - pivot.y;
        x = static_cast<float>(pivot.x + (dx * std::cos(angle) - dy * std::sin(angle)));
        y = static_cast<float>(pivot.y + (dx * std::sin(angle) + dy * std::cos(angle)));
    }

    void operator+=(const ofPoint& other) {
        x += other.x;
        y += other.y;
    }

    void operator*=(float factor) {
        x *= factor;
        y *= factor;
    }

    bool operator==(const ofPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const ofPoint& other) const { return !(*this == other); }
};

struct ofxVec2f : ofPoint {
    using ofPoint::ofPoint;

    // Summed in double: one float step in this length changes the period of the pulse.
    float length() const { return static_cast<float>(std::sqrt(double{x} * x + double{y} * y)); }

    // (0, 0) for a vector without a direction.
    ofxVec2f normalized() const {
        const float norm = length();
        return norm > 0.0f ? ofxVec2f(x / norm, y / norm) : ofxVec2f();
    }

    ofxVec2f operator*(float factor) const { return {x * factor, y * factor}; }
};

struct ofxPoint2f : ofPoint {
    using ofPoint::ofPoint;

    // The unit vector at right angles to the line from the other point to this one.
    ofxVec2f perpendicular(const ofxPoint2f& other) const {
        const ofxVec2f along = ofxVec2f(x - other.x, y - other.y).normalized();
        return {along.y, -along.x};
    }

    ofxPoint2f operator+(const ofPoint& other) const { return {x + other.x, y + other.y}; }
    ofxPoint2f operator-(const ofPoint& other) const { return {x - other.x, y - other.y}; }
    ofxPoint2f operator*(float factor) const { return {x * factor, y * factor}; }
    ofxPoint2f operator/(float divisor) const { return {x / divisor, y / divisor}; }
};
