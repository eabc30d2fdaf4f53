/*
 * Turns figures in window pixels into OpenGL draw calls on vertex arrays. beginFrame sets the
 * projection, blend function and array state that the other methods rely on, so it comes first in
 * a frame. Single lines wait in gatheredLines until a line of another style, a visible figure of
 * another kind, a text or a readback calls flush, which keeps the painting order. A frame has to
 * end with a flush too, or its last lines miss it.
 */
#include "toolkit/graphics/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/freeglut.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "toolkit/graphics/Tessellator.h"
#include "toolkit/math/ofPoint.h"

namespace graphics {
namespace {

// The eye stands where the plane z = 0 fills the window exactly.
void lookAtPixels(double width, double height) {
    constexpr float kFieldOfView = 60.0f;  // degrees, from top to bottom
    // Half the height seen under half the angle: 600 rows give 300 / tan(30°), about 520, with
    // clip planes near 52 and 5196.
    const double distance = height / 2 / std::tan(math::radians(kFieldOfView / 2));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfView, width / height, distance / 10, distance * 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(width / 2, height / 2, distance, width / 2, height / 2, 0, 0, 1, 0);
    // The later call acts on a vertex first, so y becomes height - y and row 0 lands at the top.
    glScaled(1, -1, 1);
    glTranslated(0, -height, 0);
}

void setEnabled(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void apply(const Style& style, bool forLines) {
    glColor4ub(style.color.red, style.color.green, style.color.blue, style.color.alpha);
    glLineWidth(style.lineWidth);
    setEnabled(GL_LINE_SMOOTH, style.smooth);
    // Smoothing puts a pixel's coverage into alpha, which shows only with blending on.
    setEnabled(GL_BLEND, style.blend || (forLines && style.smooth));
}

}  // namespace

void GlRenderer::beginFrame(int windowWidth, int windowHeight, Color background) {
    width = windowWidth;
    // A height of 0 would put the eye in the plane and divide by zero in the aspect ratio.
    height = std::max(windowHeight, 1);
    drawCalls = 0;
    trianglesOf.clear();
    glViewport(0, 0, width, height);
    glClearColor(background.red / 255.0f, background.green / 255.0f, background.blue / 255.0f,
                 background.alpha / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    lookAtPixels(width, height);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnableClientState(GL_VERTEX_ARRAY);
}

void GlRenderer::flush() {
    if (gatheredLines.empty()) return;
    draw(GL_LINES, gatheredStyle, gatheredLines);
    gatheredLines.clear();
}

void GlRenderer::draw(unsigned mode, const Style& style, const Vertices& vertices) {
    apply(style, mode != GL_TRIANGLES);
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), vertices.data());
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    if (++drawCalls % kDrawCallsPerBatch == 0) glFlush();
}

// False for a figure that lies wholly beyond one edge of the window, or that has no finite place.
template <typename Figure>
bool GlRenderer::mayShow(const Figure& figure, const Style& style) const {
    constexpr float kFringe = 2.0f;  // pixels, for smoothing and rounding
    const float reach = style.lineWidth + kFringe;
    // Each flag holds while all corners so far lie beyond that edge, so an empty figure keeps all
    // four and is dropped.
    bool left = true, right = true, above = true, below = true;
    for (const Vertex& corner : figure) {
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return false;
        left &= corner.x < -reach;
        right &= corner.x > width + reach;
        above &= corner.y < -reach;
        below &= corner.y > height + reach;
    }
    return !(left || right || above || below);
}

void GlRenderer::line(const Style& style, Vertex from, Vertex to) {
    if (!mayShow(std::array{from, to}, style)) return;
    // Must precede the new style, since flush draws the waiting lines with gatheredStyle.
    if (!(style == gatheredStyle)) flush();
    gatheredStyle = style;
    gatheredLines.push_back(from);
    gatheredLines.push_back(to);
}

void GlRenderer::lineStrip(const Style& style, const Vertices& path) {
    if (!mayShow(path, style)) return;
    flush();
    draw(GL_LINE_STRIP, style, path);
}

void GlRenderer::polygon(const Style& style, const Vertices& contour, const Matrix& place) {
    if (!mayShow(place.apply(contour), style)) return;
    flush();
    // The key is the contour before placing, so moved and turned copies share one entry. mayShow
    // has already turned away NaN, which would break the map's order.
    const auto [known, isNew] = trianglesOf.try_emplace(contour);
    if (isNew) known->second = tessellate(contour);
    draw(GL_TRIANGLES, style, place.apply(known->second));
}

void GlRenderer::text(const Style& style, const std::string& characters, Vertex start) {
    flush();
    // Comes before the position, which latches the current colour for the bitmaps.
    apply(style, false);
    // Unlike a raster position, this one stays valid outside the window. It counts rows upwards.
    glWindowPos2f(std::floor(start.x), height - 1 - std::floor(start.y));
    for (const unsigned char character : characters) {
        glutBitmapCharacter(GLUT_BITMAP_8_BY_13, character);
    }
}

void GlRenderer::readPixels(int x, int y, int columns, int rows, std::uint8_t* pixels) {
    flush();
    // The default of 4 would pad a row of 5 pixels from 15 bytes to 16 and overrun a packed
    // buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, height - y - rows, columns, rows, GL_RGB, GL_UNSIGNED_BYTE, pixels);

    // OpenGL gives the bottom row first.
    const std::size_t rowBytes = std::size_t{3} * columns;
    for (int top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* row = pixels + top * rowBytes;
        std::swap_ranges(row, row + rowBytes, pixels + bottom * rowBytes);
    }
}

}  // namespace graphics
