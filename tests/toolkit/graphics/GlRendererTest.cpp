/*
 * Checks GlRenderer by reading back what it draws in a real window. render() runs a scene with a
 * given renderer and returns the frame as a Picture. The first tests hold that frame against known
 * places, sizes and shades; the last draws one crowded scene with GlRenderer and with
 * PlainRenderer, which sends every figure straight to OpenGL, and wants the same pixels from both.
 */
#include "model/Jellyfish.h"
#include "support/Draws.h"
#include "support/InWindow.h"
#include "toolkit/graphics/Drawing.h"
#include "toolkit/graphics/Tessellator.h"

namespace {

using namespace graphics;

// Sends each figure to OpenGL at once and on its own, wherever it lies.
class PlainRenderer : public GlRenderer {
    void line(const Style& style, Vertex from, Vertex to) override {
        send(GL_LINES, style, {from, to});
    }
    void lineStrip(const Style& style, const Vertices& path) override {
        send(GL_LINE_STRIP, style, path);
    }
    void polygon(const Style& style, const Vertices& contour, const Matrix& place) override {
        send(GL_TRIANGLES, style, place.apply(tessellate(contour)));
    }

    static void send(GLenum mode, const Style& style, const Vertices& vertices) {
        // Line smoothing puts the coverage of a pixel into its alpha, so it shows only with
        // blending on, even for a style that does not ask for blending. Triangles are not
        // smoothed.
        const bool smooth = style.smooth && mode != GL_TRIANGLES;
        (smooth ? glEnable : glDisable)(GL_LINE_SMOOTH);
        (smooth || style.blend ? glEnable : glDisable)(GL_BLEND);
        glColor4ub(style.color.red, style.color.green, style.color.blue, style.color.alpha);
        glLineWidth(style.lineWidth);
        glBegin(mode);
        for (const Vertex& vertex : vertices) glVertex2f(vertex.x, vertex.y);
        glEnd();
    }
};

class Rendering : public InWindow {
protected:
    // The renderer is usually a temporary that lives only until the calling expression ends, so a
    // scene has to do all its drawing inside this call.
    static Picture render(GlRenderer&& renderer, const std::function<void()>& scene) {
        useRenderer(&renderer);
        // Each scene starts from the same state, whatever colour or line width the one before it
        // left behind; otherwise two renders could not be compared.
        restoreDefaults();
        setSmoothing(true);
        renderer.beginFrame(kWidth, kHeight, {0, 0, 0, 255});
        scene();
        std::vector<std::uint8_t> bytes(3 * kWidth * kHeight);
        readPixels(0, 0, kWidth, kHeight, bytes.data());
        return Picture::of(kWidth, kHeight, [&](int x, int y) {
            // Three bytes to a pixel, without padding: (2, 1) starts at 3 * (1280 + 2) = 3846.
            const std::uint8_t* pixel = &bytes[3 * (y * kWidth + x)];
            return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
        });
    }

    // The smallest area that holds all that is not black.
    static Area inkOf(const Picture& picture) {
        int left = kWidth, top = kHeight, right = 0, bottom = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (picture.at(x, y) == 0x000000) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        // Both edges belong to the area, so columns 3 to 1202 make a width of 1200. An all-black
        // picture keeps the starting bounds and gives a negative size.
        return {left, top, right - left + 1, bottom - top + 1};
    }
};

TEST_F(Rendering, AUnitIsAPixelFromTheTopLeft) {
    const Picture picture = render(GlRenderer(), [] {
        setColor(0x102030);
        vertex(3, 5), vertex(1203, 5), vertex(1203, 605), vertex(3, 605);
        endShape(true);
    });
    EXPECT_EQ(inkOf(picture), (Area{3, 5, 1200, 600}));
    EXPECT_EQ(picture.count(0x102030), 1200 * 600);
}

TEST_F(Rendering, SmoothedLinesHaveShades) {
    for (const bool smooth : {true, false}) {
        const Picture picture =
            render(GlRenderer(), [&] { setSmoothing(smooth), line(0, 0, 90, 20); });
        // Black and white together fall short of the whole picture only if some pixel has a shade
        // between them.
        EXPECT_EQ(picture.count(0x000000) + picture.count(0xffffff) < kWidth * kHeight, smooth);
    }
}

TEST_F(Rendering, TextStandsOnItsBaselineEightPixelsToACharacter) {
    const auto ink = [](const char* characters) {
        return inkOf(render(GlRenderer(), [&] { text(characters, 10, 20); }));
    };
    // The ink of "H" runs from row 12 to row 20, the baseline row included, which makes 9 rows;
    // "g" reaches two rows lower. Two more letters add 16 pixels of width.
    EXPECT_EQ(ink("H").y, 20 - 8);
    EXPECT_EQ(ink("H").height, 9);
    EXPECT_EQ(ink("Hg").height, 9 + 2);
    EXPECT_EQ(ink("HHH").width, ink("H").width + 2 * 8);
}

TEST_F(Rendering, GatheringAndDroppingChangeNoPixel) {
    fs::copy(SHIPPED_DATA "/Jellyfish.xml", "data");
    // Three on top of each other, one across each edge and one far outside.
    const ofxPoint2f places[] = {{600, 400},  {620, 380}, {560, 350}, {-20, 300},
                                 {1300, 300}, {400, -10}, {800, 740}, {5000, 5000}};
    // One heading for each of the eight places; Draws fails the test if the jellyfish take more or
    // fewer.
    const Draws headings{0, 5000, 11000, 16000, 20000, 25000, 29000, 32000};
    std::vector<std::unique_ptr<Jellyfish>> crowd;
    for (const ofxPoint2f& place : places) {
        // Keeps what the constructor prints out of the test's own output.
        consoleOf([&] { crowd.push_back(std::make_unique<Jellyfish>(place.x, place.y)); });
        crowd.back()->update();
    }
    crowd[0]->phase = 60;  // another shape, among bells that share theirs
    crowd[0]->updateShape(true);
    // These set single figures apart from their neighbours, so a renderer that gathered across the
    // change would give them the wrong colour or width.
    crowd[1]->setColor(255, 0, 0, 127);
    crowd[2]->tentacles[1]->segments[10]->setWidth(4);
    crowd[2]->tentacles[3]->segments[20]->setColor(0x00ff00);

    const auto scene = [&] {
        for (const auto& jellyfish : crowd) jellyfish->draw();
        line(-100, 50, 2000, 60);  // both ends outside
        // Just left of the window, where a small difference in rounding decides whether the line
        // is seen.
        line(-0.2f, 500, -0.2f, 600);
        setLineWidth(9);
        line(100, -3, 200, -3);  // some drivers let its width reach in
        // Nine pixels wide, this line covers about rows 92 to 100, just where the text below
        // stands, so the order of the two matters.
        line(0, 96, 200, 96);
        setColor(0x0000ff);
        text("over the line", 20, 100);
        line(0, 200, 200, 200);
    };
    const Picture plain = render(PlainRenderer(), scene);
    // Two blank frames would be equal too, so the scene must first show plenty of white at alpha
    // 127 over black, which is 0x7f7f7f.
    EXPECT_GT(plain.count(0x7f7f7f), 10000);
    EXPECT_TRUE(render(GlRenderer(), scene) == plain);
}

}  // namespace
