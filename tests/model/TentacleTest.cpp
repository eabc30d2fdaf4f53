/*
 * Checks the chain below a jellyfish, first one segment and then the whole tentacle. A segment
 * puts its anchor on the target and pulls its old tip to one length away; in a tentacle each
 * segment starts where the previous one ends. The root, offset and angle take effect at update().
 */
#include "model/Tentacle.h"

#include "support/Recorder.h"

namespace {

TEST(Segment, DragsItsTipAfterItsAnchor) {
    const struct {
        std::vector<ofxPoint2f> targets;
        double tipX, tipY;
    } cases[] = {{{{0, 0, 9}}, 0, 0},  // onto its own anchor, which keeps even its z
                 {{{30, 40}}, 24, 32},
                 {{{20, 0}, {0, 0}, {0, 5}}, 8.944, 0.528},
                 {{{20, 0}, {10, 0}}, 10, 0},  // onto its own tip
                 {{{20, 0}, {10, 0}, {10, 3}}, 10, -7}};
    for (const auto& [targets, tipX, tipY] : cases) {
        TentacleSegment segment({0, 0}, 10, 1, 0);
        for (const ofxPoint2f& target : targets) segment.follow(target);
        EXPECT_EQ(segment.getAnchor(), targets.back());
        EXPECT_EQ(segment.getAnchor().z, 0);
        EXPECT_TRUE(isAt(segment.getTip(), tipX, tipY));
    }
}

TEST(Segment, DrawsInItsOwnStyleAndLeavesWidthOne) {
    Recorder recorder;
    TentacleSegment segment({0, 0}, 10, 1, 0);
    segment.setWidth(3);
    segment.setColor(0x102030);
    // A width of 5 beforehand shows that drawing resets it to 1 and does not restore it.
    graphics::setLineWidth(5);
    segment.draw();
    graphics::line(0, 0, 1, 1);
    EXPECT_EQ(recorder.figures[0].style, (graphics::Style{{16, 32, 48, 255}, 3}));
    EXPECT_EQ(recorder.figures[1].style.lineWidth, 1);
}

TEST(Tentacle, FirstStretchesFromItsRootTowardsTheCorner) {
    Recorder recorder;
    Tentacle tentacle(300, 30);
    tentacle.setRoot(300, 400);
    tentacle.draw();
    tentacle.update();
    tentacle.draw();

    ASSERT_EQ(recorder.figures.size(), 60u);
    for (int i = 0; i < 30; ++i) {
        for (const auto& end : recorder.figures[i].vertices) EXPECT_TRUE(isAt(end, 0, 0));
        const Figure& link = recorder.figures[30 + i];
        // The corner lies 500 away in the direction (-0.6, -0.8), so each link of 300 / 30 = 10
        // goes 6 left and 8 up.
        EXPECT_TRUE(isAt(link.vertices[0], 300 - 6 * i, 400 - 8 * i));
        EXPECT_TRUE(isAt(link.vertices[1], 294 - 6 * i, 392 - 8 * i));
        EXPECT_EQ(link.style, (graphics::Style{{255, 255, 255, 255}, 1}));
    }
}

TEST(Tentacle, HangsFromItsOffsetTurnedAboutTheRoot) {
    Tentacle tentacle(10, 1);
    tentacle.setRoot(100.0f, 50.0f);
    tentacle.setOffset({10, 0});
    tentacle.setAngle(90);
    tentacle.update();
    // Turned by 90 degrees, (10, 0) becomes (0, 10), which is added to the root.
    EXPECT_TRUE(isAt(tentacle.segments[0]->getAnchor(), 100, 60));
}

}  // namespace
