/*
 * Checks the drawing functions and the tessellator without a window. The drawing tests send calls
 * through the shared drawing state into a Recorder and look at what it noted; the tessellation
 * tests measure the triangles they get back.
 */
#include "support/Recorder.h"
#include "toolkit/graphics/Tessellator.h"

namespace {

using namespace graphics;

double areaOf(const Vertices& triangles) {
    double area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vertex a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Half the cross product, made positive for either winding, so triangles that overlap make
        // the sum too large.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

TEST(Drawing, ColoursAreClampedOrTakenFromTheLowBits) {
    Recorder recorder;
    setColor(300, -1, 7, 127);
    line(0, 0, 1, 1);
    // The form with one number uses the low 24 bits; the 0x7f above them must not become the
    // alpha.
    setColor(0x7f123456);
    line(0, 0, 1, 1);
    EXPECT_EQ(recorder.figures[0].style.color, (Color{255, 0, 7, 127}));
    EXPECT_EQ(recorder.figures[1].style.color, (Color{0x12, 0x34, 0x56, 255}));
}

TEST(Drawing, MatricesNestAndAreRestored) {
    Recorder recorder;
    translate(100, 50);
    rotate(90);
    pushMatrix();
    translate(10, 0);
    rotate(90);
    line(0, 0, 5, 0);
    popMatrix();
    line(0, 0, 5, 0);
    // The inner matrix takes (5, 0) to (10, 5), and the outer one takes that to (100 - 5, 50 +
    // 10).
    EXPECT_TRUE(isAt(recorder.figures[0].vertices[1], 95, 60));
    EXPECT_TRUE(isAt(recorder.figures[1].vertices[1], 100, 55));
}

TEST(Drawing, ACurveIsTwentyEvenSamplesFromTheLastVertex) {
    Recorder recorder;
    // Dropped by beginShape, or the shape would have one vertex more.
    vertex(99, 99);
    beginShape();
    bezierVertex(1, 1, 2, 2, 3, 3);  // has nowhere to start
    vertex(0, 0);
    bezierVertex(19, 0, 38, 0, 57, 19 * 19 * 19);
    endShape(true);

    const Vertices& vertices = recorder.figures.at(0).vertices;
    // The start, 20 samples and the closing point. With t = i / 19, x is 57t = 3i and y is i
    // cubed, so the first sample repeats the start.
    ASSERT_EQ(vertices.size(), 22u);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(isAt(vertices[1 + i], 3 * i, i * i * i, 0.01));
    EXPECT_TRUE(isAt(vertices.back(), 0, 0));
}

TEST(Tessellation, FillsWhatIsEnclosedAnOddNumberOfTimes) {
    const Vertices bowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    const Vertices squareInSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0},
                                  {2, 2}, {8, 2},  {8, 8},   {2, 8},  {2, 2}};
    // The bow tie crosses itself at (5, 5), which leaves two triangles of 25 each. The inner
    // square is enclosed twice, so its 6 x 6 stay empty.
    EXPECT_EQ(areaOf(tessellate(bowTie)), 50);
    EXPECT_EQ(areaOf(tessellate(squareInSquare)), 100 - 36);
}

TEST(Tessellation, LeavesOutAContourThatIsNotFinite) {
    for (const float bad : {NAN, INFINITY}) {
        EXPECT_TRUE(tessellate({{0, 0}, {10, 0}, {bad, 10}, {0, 10}}).empty());
    }
}

}  // namespace
