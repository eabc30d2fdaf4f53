// Plain 2D drawing in window pixels. Colour, modes, line width and matrix stay until changed.
#pragma once

#include <string>

#include "toolkit/graphics/Renderer.h"

namespace graphics {

// Sends all drawing to the renderer, and gives the one that had it before.
Renderer* useRenderer(Renderer* renderer);
// Opaque white, filled, width 1, neither blended nor smoothed, on a light grey background.
void restoreDefaults();

// Colour values are clamped to 0..255.
void setBackground(int red, int green, int blue);
Color background();
void setColor(int red, int green, int blue, int alpha);
// 0xRRGGBB, opaque.
void setColor(int hex);

void setFill(bool filled);
void setLineWidth(float width);
void setAlphaBlending(bool on);
// Antialiases lines and outlines.
void setSmoothing(bool on);

void resetMatrix();
void pushMatrix();
void popMatrix();
void translate(float x, float y);
// Clockwise on screen.
void rotate(float degrees);

void line(float x1, float y1, float x2, float y2);

void beginShape();
void vertex(float x, float y);
// A cubic curve from the shape's last vertex, by two control points, to (x3, y3).
void bezierVertex(float x1, float y1, float x2, float y2, float x3, float y3);
// Draws the shape, filled or as an outline.
void endShape(bool close);

constexpr int kGlyphWidth = 8;  // pixels
// (x, y) is the first pixel of the baseline. The glyphs are never turned or smoothed.
void text(const std::string& characters, float x, float y);

// As Renderer::readPixels.
void readPixels(int x, int y, int columns, int rows, std::uint8_t* pixels);

}  // namespace graphics
