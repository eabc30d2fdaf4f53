// What stands under the drawing functions. Places are window pixels (origin at the top left, y
// growing downwards), and later figures cover earlier ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace graphics {

struct Vertex {
    float x;
    float y;

    bool operator<(const Vertex& other) const { return x != other.x ? x < other.x : y < other.y; }
};
using Vertices = std::vector<Vertex>;

// A turn about the origin, then a shift.
struct Matrix {
    double cos = 1.0, sin = 0.0;
    double shiftX = 0.0, shiftY = 0.0;

    Vertex apply(float x, float y) const {
        return {static_cast<float>(shiftX + (cos * x - sin * y)),
                static_cast<float>(shiftY + (sin * x + cos * y))};
    }

    Vertices apply(Vertices vertices) const {
        for (Vertex& vertex : vertices) vertex = apply(vertex.x, vertex.y);
        return vertices;
    }
};

struct Color {
    std::uint8_t red, green, blue, alpha;

    bool operator==(const Color& other) const {
        return red == other.red && green == other.green && blue == other.blue &&
               alpha == other.alpha;
    }
};

struct Style {
    Color color{255, 255, 255, 255};
    float lineWidth = 1.0f;  // pixels
    bool blend = false;
    bool smooth = false;  // for lines only, which it blends too

    bool operator==(const Style& other) const {
        return color == other.color && lineWidth == other.lineWidth && blend == other.blend &&
               smooth == other.smooth;
    }
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void line(const Style& style, Vertex from, Vertex to) = 0;
    virtual void lineStrip(const Style& style, const Vertices& path) = 0;
    // Fills what the contour encloses an odd number of times. It comes in its own coordinates,
    // in which like shapes are equal, with the matrix that puts it in the window.
    virtual void polygon(const Style& style, const Vertices& contour, const Matrix& place) = 0;
    // `start` is the first pixel of the baseline.
    virtual void text(const Style& style, const std::string& characters, Vertex start) = 0;

    // What has been drawn so far: red, green and blue bytes in packed rows, the top row first.
    virtual void readPixels(int x, int y, int columns, int rows, std::uint8_t* pixels) = 0;
};

}  // namespace graphics
