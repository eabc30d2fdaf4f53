// Draws with OpenGL into the current window. A run of like lines becomes one draw call, a contour
// is tessellated once a frame however often it is drawn, and what lies outside the window is
// dropped. None of that changes a pixel.
#pragma once

#include <map>

#include "toolkit/graphics/Renderer.h"

namespace graphics {

class GlRenderer : public Renderer {
public:
    // The driver is set to work after this many, and paints them while the next are prepared. Left
    // to itself it hoards a whole frame, which costs more for each figure the more there are.
    static constexpr int kDrawCallsPerBatch = 96;

    // Clears the window and makes one unit one pixel.
    void beginFrame(int windowWidth, int windowHeight, Color background);
    // Draws the lines that are still being gathered.
    void flush();

    void line(const Style& style, Vertex from, Vertex to) override;
    void lineStrip(const Style& style, const Vertices& path) override;
    void polygon(const Style& style, const Vertices& contour, const Matrix& place) override;
    void text(const Style& style, const std::string& characters, Vertex start) override;
    void readPixels(int x, int y, int columns, int rows, std::uint8_t* pixels) override;

private:
    void draw(unsigned mode, const Style& style, const Vertices& vertices);
    template <typename Figure>
    bool mayShow(const Figure& figure, const Style& style) const;

    int width = 0;
    int height = 0;
    int drawCalls = 0;  // in this frame
    Style gatheredStyle;
    Vertices gatheredLines;                    // two vertices for each
    std::map<Vertices, Vertices> trianglesOf;  // the contours of this frame
};

}  // namespace graphics
