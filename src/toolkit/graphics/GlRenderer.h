// Draws with OpenGL into the current window. A run of like lines becomes one draw call, and what
// lies outside the window is dropped; neither changes a pixel.
#pragma once

#include "toolkit/graphics/Renderer.h"

namespace graphics {

class GlRenderer : public Renderer {
public:
    // Clears the window and makes one unit one pixel.
    void beginFrame(int windowWidth, int windowHeight, Color background);
    // Draws the lines that are still being gathered.
    void flush();

    void line(const Style& style, Vertex from, Vertex to) override;
    void lineStrip(const Style& style, const Vertices& path) override;
    void polygon(const Style& style, const Vertices& contour) override;
    void text(const Style& style, const std::string& characters, Vertex start) override;
    void readPixels(int x, int y, int columns, int rows, std::uint8_t* pixels) override;

private:
    template <typename Figure>
    bool mayShow(const Figure& figure, const Style& style) const;

    int width = 0;
    int height = 0;
    Style gatheredStyle;
    Vertices gatheredLines;  // two vertices for each
};

}  // namespace graphics
