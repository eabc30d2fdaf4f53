/*
 * Collects style, matrix and shape in one global state, and hands finished lines, shapes and text
 * to the current renderer. Callers set the state first, because a drawing call uses what it finds
 * there, and settings last until they are changed. The renderer is called without a check, so
 * useRenderer() must have installed one before anything is drawn.
 */
#include "toolkit/graphics/Drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/math/ofPoint.h"

namespace graphics {
namespace {

struct State {
    Color background{200, 200, 200, 255};
    Style style;
    bool filled = true;
    Matrix matrix;
    std::vector<Matrix> savedMatrices;
    Vertices shape;
} state;

Renderer* renderer = nullptr;

Color clamped(int red, int green, int blue, int alpha) {
    // Limits before narrowing: 300 becomes 255, where a bare cast to eight bits would give 44.
    const auto channel = [](int value) { return std::uint8_t(std::clamp(value, 0, 255)); };
    return {channel(red), channel(green), channel(blue), channel(alpha)};
}

// One coordinate of a cubic Bézier curve.
float cubic(float start, float control1, float control2, float end, float t) {
    // The curve as a polynomial in t. For the values 0, 0, 1, 1 this gives c = 0, b = 3 and a =
    // -2, and at t = 0.5 the result is -0.25 + 0.75 = 0.5.
    const float c = 3.0f * (control1 - start);
    const float b = 3.0f * (control2 - control1) - c;
    const float a = end - start - c - b;
    return a * (t * t * t) + b * (t * t) + c * t + start;
}

}  // namespace

Renderer* useRenderer(Renderer* next) {
    // The old renderer goes back to the caller, who can reinstall it; nothing is deleted here.
    return std::exchange(renderer, next);
}

void restoreDefaults() {
    state = State();
}

void setBackground(int red, int green, int blue) {
    state.background = clamped(red, green, blue, 255);
}

Color background() {
    return state.background;
}

void setColor(int red, int green, int blue, int alpha) {
    state.style.color = clamped(red, green, blue, alpha);
}

void setColor(int hex) {
    setColor((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 255);
}

void setFill(bool filled) {
    state.filled = filled;
}

void setLineWidth(float width) {
    state.style.lineWidth = width;
}

void setAlphaBlending(bool on) {
    state.style.blend = on;
}

void setSmoothing(bool on) {
    state.style.smooth = on;
}

void resetMatrix() {
    state.matrix = Matrix();
    state.savedMatrices.clear();
}

void pushMatrix() {
    state.savedMatrices.push_back(state.matrix);
}

void popMatrix() {
    if (state.savedMatrices.empty()) return;
    state.matrix = state.savedMatrices.back();
    state.savedMatrices.pop_back();
}

void translate(float x, float y) {
    // The shift passes through the matrix, so it follows the axes as they are turned now.
    const Vertex origin = state.matrix.apply(x, y);
    state.matrix.shiftX = origin.x;
    state.matrix.shiftY = origin.y;
}

void rotate(float degrees) {
    const double angle = math::radians(degrees);
    // A copy, because the sine line needs the old cosine, which the line before it overwrites.
    const Matrix old = state.matrix;
    state.matrix.cos = old.cos * std::cos(angle) - old.sin * std::sin(angle);
    state.matrix.sin = old.sin * std::cos(angle) + old.cos * std::sin(angle);
}

void line(float x1, float y1, float x2, float y2) {
    renderer->line(state.style, state.matrix.apply(x1, y1), state.matrix.apply(x2, y2));
}

void beginShape() {
    state.shape.clear();
}

void vertex(float x, float y) {
    state.shape.push_back({x, y});
}

void bezierVertex(float x1, float y1, float x2, float y2, float x3, float y3) {
    if (state.shape.empty()) return;
    constexpr int kSteps = 19;  // 20 vertices, both ends included
    // Copied, since vertex() may reallocate the shape. The first step, t = 0, repeats this point.
    const Vertex start = state.shape.back();
    for (int i = 0; i < kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        vertex(cubic(start.x, x1, x2, x3, t), cubic(start.y, y1, y2, y3, t));
    }
    vertex(x3, y3);  // the polynomial would miss it by a rounding error
}

void endShape(bool close) {
    if (state.shape.empty()) return;
    if (close) state.shape.push_back(state.shape.front());
    if (state.filled) {
        // Filled shapes leave with their matrix still to be applied; strips are transformed here.
        renderer->polygon(state.style, state.shape, state.matrix);
    } else {
        renderer->lineStrip(state.style, state.matrix.apply(state.shape));
    }
    state.shape.clear();
}

void text(const std::string& characters, float x, float y) {
    renderer->text(state.style, characters, state.matrix.apply(x, y));
}

void readPixels(int x, int y, int columns, int rows, std::uint8_t* pixels) {
    renderer->readPixels(x, y, columns, rows, pixels);
}

}  // namespace graphics
