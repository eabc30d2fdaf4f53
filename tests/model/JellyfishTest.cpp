/*
 * Checks a Jellyfish by itself: how it reads its outline file, morphs between the two outlines,
 * swims, carries its tentacles and draws its bell. A test writes the file, hatches a jellyfish
 * with a scripted heading, then sets its public fields and calls update(), updateShape() or draw()
 * directly. The caught console lines and recorded figures serve as evidence beside the fields.
 * File coordinates are scaled by 100, so 0.75 in the file is 75 pixels from the centre.
 */
#include "model/Jellyfish.h"

#include "support/Draws.h"
#include "support/Outlines.h"
#include "support/Recorder.h"
#include "support/Sandbox.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

const std::string kFileName = "data/Jellyfish.xml";
const std::string kNotFound = "pushTag - tag not found";

// The aliases below give the one fixture several suite names, which group the tests by subject.
class Creature : public Sandbox {
protected:
    Creature() { writeText(kFileName, outlineFile()); }

    // At (400, 300). The heading is a multiple of 45 degrees, which a draw can give exactly.
    Jellyfish& hatch(int heading = 270) {
        // The one draw is the heading: 270 * 32768 / 360 = 24576, which scales back to exactly
        // 270. Angles that are no multiple of 45 could be cut by the integer division.
        const Draws draws{heading * 32768 / 360};
        // The assignment destroys the previous jellyfish, so a reference from an earlier hatch()
        // is dead from here on.
        console = consoleOf([&] { newest = std::make_unique<Jellyfish>(400.0f, 300.0f); });
        return *newest;
    }

    Jellyfish& hatchFrom(const std::string& file) {
        writeText(kFileName, file);
        return hatch();
    }

    std::unique_ptr<Jellyfish> newest;
    Lines console;
    Recorder recorder;
};

using Loader = Creature;
using Pulse = Creature;
using Swimming = Creature;
using Bell = Creature;

TEST_F(Creature, StartsWithItsRandomHeadingAndFiveTentacles) {
    const Jellyfish& jellyfish = hatch(135);
    EXPECT_EQ(jellyfish.heading, 135);
    EXPECT_EQ(jellyfish.velocity, ofxVec2f(-1.0606601f, 1.0606601f));
    // The float just below 1.5: rounding the two velocity components has cost the last bit.
    EXPECT_EQ(jellyfish.phaseStep, 1.49999988f);
    // The phase is one step on from 0, so construction already includes a pulse.
    EXPECT_EQ(jellyfish.phase, jellyfish.phaseStep);
    ASSERT_EQ(jellyfish.tentacles.size(), 5u);
    for (const auto& tentacle : jellyfish.tentacles) {
        EXPECT_TRUE(isAt(tentacle->root, 400, 300));
        EXPECT_EQ(tentacle->angle, 135);
    }
}

TEST_F(Creature, WrapsItsHeadingAndKeepsItsSpeed) {
    Jellyfish& jellyfish = hatch();
    jellyfish.setVelocity({3, 4});
    // A heading of exactly 360 is kept, while 720 and -360 become 0. The list ends with 300
    // because the turn below starts from it: 300 + 90 wraps to 30.
    const std::pair<float, float> cases[] = {{0, 0},     {360, 360}, {720, 0},    {370, 10},
                                             {-10, 350}, {-360, 0},  {-370, 350}, {300, 300}};
    for (const auto& [degrees, heading] : cases) {
        jellyfish.setHeading(degrees);
        EXPECT_EQ(jellyfish.heading, heading);
    }
    jellyfish.turn(90);
    EXPECT_EQ(jellyfish.heading, 30);
    // The speed of (3, 4) is 5, so at 30 degrees the velocity is 5 * (0.8660, 0.5).
    EXPECT_TRUE(isAt(jellyfish.velocity, 4.3301, 2.5));
}

TEST_F(Creature, JumpsWithItsRootsButWithoutItsSegments) {
    Jellyfish& jellyfish = hatch();
    jellyfish.setPosition(100, 200);
    EXPECT_TRUE(isAt(jellyfish.position, 100, 200));
    for (const auto& tentacle : jellyfish.tentacles) {
        EXPECT_TRUE(isAt(tentacle->root, 100, 200));
        // The segments catch up at the next update; a jump alone leaves them where they were.
        EXPECT_TRUE(isAt(tentacle->segments[0]->getAnchor(), 0, 0));
    }
}

TEST_F(Loader, PrintsEveryPairAndBuildsTheFirstOutline) {
    EXPECT_EQ(hatch().shape, (Jellyfish::Outline{{0, -100}, {50, -100}, {75, -25}, {0, 0}}));
    ASSERT_EQ(console.size(), 12u);
    EXPECT_EQ(console[6], "start[2] x:0.750000, y:-0.250000");
    EXPECT_EQ(console[7], "  end[2] x:0.625000, y:-0.125000");
    EXPECT_EQ(console[8], " diff[2] x:0.125000, y:-0.125000");
}

TEST_F(Loader, TakesTheFirstOfAKindAndIgnoresTheRest) {
    const Jellyfish& jellyfish = hatchFrom(
        "<?xml version='1.0'?>" +
        outlineFileAround("<Start n='9'><Point><y>2</y></Point><Note><Point/></Note><point/>"
                          "<Point><x>3</x><x>4</x></Point></Start>" +
                          outline("Start", kStart) + outline("End", kEnd)));
    // A missing coordinate counts as 0, and the first of two x values wins. The nested Point, the
    // lower-case one and the second Start add nothing.
    EXPECT_EQ(jellyfish.shape, (Jellyfish::Outline{{0, 200}, {300, 0}}));
    // Two pairs of three lines. The two surplus end points bring no warning.
    EXPECT_EQ(console.size(), 6u);
}

TEST_F(Loader, ReportsMissingElementsAndReadsOn) {
    const std::string both = outline("Start", kStart) + outline("End", kEnd);
    const struct {
        std::string file;
        int complaints;
        std::size_t startPoints, endPoints;
    } cases[] = {{element("Shapes", element("Head", both)), 1, 4, 4},
                 {element("Other", both), 5, 0, 0},
                 {outlineFileAround(outline("Start", kStart)), 1, 4, 0},
                 {outlineFileAround("<Point/>" + outline("End", kEnd)), 2, 1, 0}};
    for (const auto& [file, complaints, startPoints, endPoints] : cases) {
        SCOPED_TRACE(file);
        const Jellyfish& jellyfish = hatchFrom(file);
        EXPECT_EQ(std::count(console.begin(), console.end(), kNotFound), complaints);
        EXPECT_EQ(jellyfish.startShape.size(), startPoints);
        EXPECT_EQ(jellyfish.endShape.size(), endPoints);
    }
}

TEST_F(Loader, GivesOneLineForAFileThatCannotBeRead) {
    // The order matters: the third spoiler removes the file, so that the fourth can put a
    // directory under its name.
    const std::function<void()> spoilers[] = {
        [] { inflate(kFileName); }, [] { writeText(kFileName, outlineFile().substr(0, 100)); },
        [] { fs::remove(kFileName); }, [] { fs::create_directory(kFileName); }};
    for (const auto& spoil : spoilers) {
        spoil();
        const Jellyfish& jellyfish = hatch();
        EXPECT_EQ(console, Lines{"Error loading Jellyfish XML file: Jellyfish.xml"});
        EXPECT_TRUE(jellyfish.shape.empty());
        // An empty outline does not pulse, so construction leaves the phase at 0 here.
        EXPECT_EQ(jellyfish.phase, 0);
        EXPECT_EQ(jellyfish.tentacles.size(), 5u);
    }
}

TEST_F(Loader, LeavesPointsWithoutAPartnerAtTheirStart) {
    Jellyfish& jellyfish = hatchFrom(outlineFile(kStart, {kEnd[0]}));
    // One warning for the shorter end outline, then the three lines of the only full pair.
    EXPECT_THAT(console, ElementsAre(StartsWith("OF_WARNING: "), StartsWith("start[0]"),
                                     StartsWith("  end[0]"), StartsWith(" diff[0]")));
    jellyfish.phase = 100;
    jellyfish.updateShape(true);
    EXPECT_EQ(jellyfish.shape, (Jellyfish::Outline{{0, -75}, {50, -100}, {75, -25}, {0, 0}}));
}

TEST_F(Pulse, MorphsEasedOrLinearly) {
    // This point's x is the percentage of the morph.
    Jellyfish& jellyfish = hatchFrom(outlineFile({{"0", "0"}}, {{"1", "0"}}));
    // Eased values follow (1 - cos(pi * phase / 100)) / 2, with the phase held to 0 to 100, so
    // -1.5 gives 0 and 106.5 gives 100. The linear morph is not held and overshoots with the
    // phase.
    const std::pair<float, double> cases[] = {{-1.5f, 0}, {1.5f, 0.055506}, {25, 14.644661},
                                              {50, 50},   {99, 99.975327},  {106.5f, 100}};
    for (const auto& [phase, easedPercent] : cases) {
        for (const bool eased : {true, false}) {
            jellyfish.phase = phase;
            jellyfish.updateShape(eased);
            EXPECT_NEAR(jellyfish.shape[0].x, eased ? easedPercent : phase, 2e-5);
        }
    }
}

TEST_F(Pulse, TurnsAtCallsThatDependOnTheLastBitOfItsStep) {
    // The step turns once the phase is past 105 or below 0. With 1.5, call 70 lands on exactly
    // 105, which is not past it, so call 71 turns at 106.5. On the way down call 142 lands on 0
    // and call 143 turns at -1.5. A step one bit larger is already past 105 at call 70.
    const std::pair<float, std::vector<int>> cases[] = {{1.5f, {71, 143, 215, 287}},
                                                        {1.50000012f, {70, 141, 212, 283}},
                                                        {1.49999988f, {71, 142, 213, 284}}};
    Jellyfish& jellyfish = hatch();
    for (const auto& [step, expectedTurns] : cases) {
        jellyfish.phase = 0;
        jellyfish.phaseStep = step;
        std::vector<int> turns;
        for (int call = 1; call <= 288; ++call) {
            const float before = jellyfish.phaseStep;
            jellyfish.updateShape(true);
            if (jellyfish.phaseStep == -before) turns.push_back(call);
        }
        EXPECT_EQ(turns, expectedTurns);
    }

    // The sum is 105.00000012, which is stored as the float 105. The step still turns, so the
    // limit is tested against the sum before it is rounded.
    jellyfish.phase = 103.5f;
    jellyfish.phaseStep = 1.50000012f;
    jellyfish.updateShape(true);
    EXPECT_EQ(jellyfish.phase, 105);
    EXPECT_LT(jellyfish.phaseStep, 0);
}

TEST_F(Swimming, CreepsAndThenSurgesAlongItsHeading) {
    Jellyfish& jellyfish = hatch(90);
    // 144 calls are about one whole pulse, opening and closing. update() comes first, as in the
    // application, because the stroke depends on the phase before it moves.
    for (int i = 0; i < 144; ++i) {
        jellyfish.update();
        jellyfish.updateShape(true);
    }
    EXPECT_TRUE(isAt(jellyfish.position, 400, 367.2, 0.05));

    // The stroke shrinks to 0.1305 at phase 42, then grows to the full speed of 1.5 at 100 and
    // beyond it in the overshoot.
    const std::pair<float, double> steps[] = {
        {-1.5f, 0.2545}, {0, 0.255}, {42, 0.1305}, {100, 1.5}, {106.5f, 1.9151}};
    for (const auto& [phase, step] : steps) {
        jellyfish.phase = phase;
        jellyfish.update();
        EXPECT_TRUE(isAt(jellyfish.displacement, 0, step, 1e-4));
    }
}

TEST_F(Swimming, HangsTheTentaclesFromTheLastCurveAndItsMirrorImage) {
    PointTexts points = kStart;
    // Three far-off points in front make seven, which is two curves. The last curve is still
    // kStart, so an anchor taken from the first one would land far away.
    points.insert(points.begin(), 3, {"9", "9"});
    writeText(kFileName, outlineFile(points, points));
    Jellyfish& jellyfish = hatch(0);
    jellyfish.update();

    // The Bernstein sums at 0.7, 0.35 and 0. At heading 0, (x, y) lands at (-y, x).
    const ofPoint onBell[] = {
        {-36.225, -83.125}, {-45.2156, -39.2656}, {0, 0}, {45.2156, -39.2656}, {36.225, -83.125}};
    // Read after update(), since the tentacles hang from the moved centre. The parameter runs from
    // the curve's last point: at 0.7 the weights are 0.343, 0.441, 0.189 and 0.027, so x = 0.441 *
    // 50 + 0.189 * 75 = 36.225.
    const ofPoint centre = jellyfish.position;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(isAt(jellyfish.tentacles[i]->segments[0]->getAnchor(), centre.x - onBell[i].y,
                         centre.y + onBell[i].x));
    }
}

TEST_F(Swimming, WithoutACurveHangsTheTentaclesFromTheCentre) {
    for (const std::string& file :
         {outlineFile({kStart[0], kStart[1], kStart[2]}), std::string()}) {
        Jellyfish& jellyfish = hatchFrom(file);
        jellyfish.update();
        // The default heading of 270 points up the window, so it still swims although it has no
        // bell.
        EXPECT_LT(jellyfish.position.y, 300);
        for (const auto& tentacle : jellyfish.tentacles) {
            EXPECT_EQ(tentacle->segments[0]->getAnchor(), jellyfish.position);
        }
    }
}

TEST_F(Bell, IsFilledAndOutlinedOverTheTentacles) {
    // Both ends lie off the axis, to show where the mirrored half starts and how it closes.
    PointTexts points{{"0.1", "-2"}, {"1", "-2"},    {"1", "-1.5"}, {"0.8", "-1"},
                      {"0.8", "0"},  {"0.5", "0.4"}, {"0.2", "0"}};
    // Start and end are the same, so the pulse cannot move the bell.
    writeText(kFileName, outlineFile(points, points));
    hatch(0).draw();
    graphics::line(1, 2, 3, 4);

    // 150 tentacle segments, the fill, the rim and the line drawn afterwards.
    ASSERT_EQ(recorder.figures.size(), 153u);
    const Figure &fill = recorder.figures[150], &rim = recorder.figures[151];
    EXPECT_EQ(fill.kind, Kind::Polygon);
    EXPECT_EQ(fill.style, (graphics::Style{{255, 255, 255, 127}, 1, true}));
    EXPECT_EQ(rim.kind, Kind::LineStrip);
    EXPECT_EQ(rim.style, (graphics::Style{{255, 255, 255, 255}, 1, true}));

    const std::pair<int, ofPoint> joints[] = {{0, {10, -200}},   {20, {80, -100}},
                                              {41, {20, 0}},     {60, {-80, -100}},
                                              {80, {-10, -200}}, {81, {10, -200}}};
    for (const auto& vertices : {fill.vertices, rim.vertices}) {
        // The starting point, 20 points for each of four curves (two and their mirror images), and
        // the closing point.
        ASSERT_EQ(vertices.size(), 82u);
        for (const auto& [i, local] : joints) {
            EXPECT_TRUE(isAt(vertices[i], 400 - local.y, 300 + local.x)) << i;
        }
        for (int i = 1; i <= 20; ++i) {
            // At heading 0 the bell's axis is the line y = 300, so a mirrored point has y = 600 -
            // y.
            EXPECT_TRUE(isAt(vertices[81 - i], vertices[i].x, 600 - vertices[i].y)) << i;
        }
    }

    // Blending must be off again for whoever draws next.
    EXPECT_FALSE(recorder.figures[152].style.blend);
    EXPECT_TRUE(isAt(recorder.figures[152].vertices[0], 1, 2));
}

TEST_F(Bell, ComplainsAtEveryDrawAboutACountThatMakesNoCurves) {
    // Curves need 3n + 1 points with n at least 1, such as 4 or 7. One point fits the formula but
    // makes no curve.
    for (const int count : {0, 1, 3, 5, 6, 8}) {
        const PointTexts points(count, kStart[1]);
        const Jellyfish& jellyfish = hatchFrom(outlineFile(points, points));
        recorder.figures.clear();
        EXPECT_EQ(consoleOf([&] { jellyfish.draw(), jellyfish.draw(); }),
                  Lines(2, "Something is wrong!!! Not enough points to draw the shape"));
        // A vertex or a blend setting left over from the failed draws would show up in this
        // polygon.
        graphics::vertex(1, 2);
        graphics::endShape(false);

        // The tentacles of two draws, 2 * 150, and the polygon above; no bell was drawn.
        ASSERT_EQ(recorder.figures.size(), 301u);
        const Figure& next = recorder.figures.back();
        EXPECT_EQ(next.kind, Kind::Polygon);
        EXPECT_FALSE(next.style.blend);
        EXPECT_TRUE(isAt(next.vertices[0], 1, 2));
    }
}

}  // namespace
