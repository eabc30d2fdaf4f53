/*
 * Pins the arithmetic of rotation and random numbers, partly to the exact bit, so that even a
 * change in rounding makes a test fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/Draws.h"
#include "toolkit/math/ofPoint.h"

TEST(Vector, KeepsItsExactLengthForMostHeadings) {
    int exact = 0;
    for (int draw = 0; draw < 32768; ++draw) {
        ofxVec2f velocity(1.5f, 0.0f);
        velocity.rotate(360.0f * draw / 32768);
        exact += velocity.length() == 1.5f;
    }
    EXPECT_EQ(exact, 32266);
}

TEST(Point, TurnsClockwiseOnScreenAboutItsPivot) {
    ofxPoint2f point(110, 50, 7);
    // Ten to the right of the pivot becomes ten below it, as y grows downwards.
    point.rotate(90, {100, 50});
    EXPECT_FLOAT_EQ(point.x, 100);
    EXPECT_FLOAT_EQ(point.y, 60);
    EXPECT_EQ(point.z, 7);
}

TEST(Random, SpreadsADrawBetweenItsBounds) {
    const Draws draws{0, 32767, 8192};
    EXPECT_EQ(math::random(0, 360), 0.0f);
    EXPECT_EQ(math::random(0, 360), 359.989013671875f);
    // 8192 / 32768 is a quarter of the way up from the lower bound, 10 + 0.25 * 20, although the
    // bounds come reversed.
    EXPECT_EQ(math::random(30, 10), 15.0f);
    EXPECT_EQ(math::random(4, 4), 4.0f);
}

TEST(Random, GeneratorFillsTheRangeAndStaysInIt) {
    math::seedRandom();
    std::vector<float> values(10000);
    for (float& value : values) value = math::random(0, 1);
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    EXPECT_TRUE(*lowest >= 0.0f && *lowest < 0.01f) << *lowest;
    EXPECT_TRUE(*highest > 0.99f && *highest < 1.0f) << *highest;
}
