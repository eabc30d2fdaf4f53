// A renderer that takes the place of the real one and only notes what is drawn.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "toolkit/graphics/Drawing.h"

// Notes drawing calls in a list instead of painting them, so that a test can check their style,
// points and text. Constructing a Recorder makes it the current renderer and resets the drawing
// state, so that settings from an earlier test do not carry over. After that, each line, strip,
// polygon or text adds one figure, in the order of the calls.
enum class Kind { Line, LineStrip, Polygon, Text };

struct Figure {
    Kind kind;
    graphics::Style style;
    graphics::Vertices vertices;
    std::string text;
};

class Recorder : public graphics::Renderer {
public:
    using Style = graphics::Style;
    using Vertex = graphics::Vertex;
    using Vertices = graphics::Vertices;

    Recorder() {
        graphics::useRenderer(this);
        graphics::restoreDefaults();
    }

    void line(const Style& style, Vertex from, Vertex to) override {
        figures.push_back({Kind::Line, style, {from, to}, ""});
    }
    void lineStrip(const Style& style, const Vertices& path) override {
        figures.push_back({Kind::LineStrip, style, path, ""});
    }
    void polygon(const Style& style, const Vertices& contour,
                 const graphics::Matrix& place) override {
        // Stored with the matrix already applied, so tests compare final positions.
        figures.push_back({Kind::Polygon, style, place.apply(contour), ""});
    }
    void text(const Style& style, const std::string& characters, Vertex start) override {
        figures.push_back({Kind::Text, style, {start}, characters});
    }
    // A screen whose bytes count up from 0.
    void readPixels(int, int, int columns, int rows, std::uint8_t* pixels) override {
        // A 2 x 2 grab gives the bytes 0 to 11; after 255 they start again at 0.
        std::iota(pixels, pixels + 3 * columns * rows, 0);
    }

    std::vector<Figure> figures;
};

template <typename Point>
testing::AssertionResult isAt(const Point& point, double x, double y, double tolerance = 1e-3) {
    // Compares the distance, not each axis. A NaN coordinate fails, since no comparison with it is
    // true.
    if (std::hypot(point.x - x, point.y - y) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << point.x << ", " << point.y << ") is not (" << x << ", " << y << ")";
}
