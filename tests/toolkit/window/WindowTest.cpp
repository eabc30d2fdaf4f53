/*
 * Tests the frame clock with made-up times, so without any waiting, and then the real run loop: it
 * starts the spy program on a desktop, sends it keys and mouse input and compares all that it
 * printed.
 */
#include "support/Desktop.h"
#include "support/Sandbox.h"
#include "toolkit/window/FrameTiming.h"

namespace {

using namespace std::chrono_literals;

TEST(FrameTiming, SleepsForWhatIsLeftOfTheBudget) {
    window::FrameTiming timing;
    timing.setTargetRate(25);
    EXPECT_EQ(timing.pauseBeforeUpdate(5ms), 0ms);
    timing.frameShown(6ms);
    // At 25 frames a second the budget is 40 ms, so 33 are left.
    EXPECT_EQ(timing.pauseBeforeUpdate(7ms), 33ms);
    timing.updateStarted(40ms);
    EXPECT_EQ(timing.pauseBeforeUpdate(43ms), 37ms);
    EXPECT_EQ(timing.pauseBeforeUpdate(200ms), 0ms);
    timing.updateStarted(200ms);
    // A late frame is not made up for: the budget starts anew at 200.
    EXPECT_EQ(timing.pauseBeforeUpdate(201ms), 39ms);
}

TEST(FrameTiming, MeasuresPlainlyAtFirstAndThenSmoothly) {
    window::FrameTiming timing;
    timing.setTargetRate(25);
    EXPECT_EQ(timing.rate(), 25);
    // Two frames in the first 100 ms give 20. The next three in 100 ms make 30, blended to 0.9 *
    // 20 + 0.1 * 30 = 21, and then a single one makes 10, so 0.9 * 21 + 0.1 * 10 = 19.9.
    const std::pair<std::chrono::milliseconds, float> frames[] = {
        {0ms, 0}, {50ms, 0}, {100ms, 20}, {140ms, 20}, {150ms, 20}, {200ms, 21}, {300ms, 19.9f}};
    for (const auto& [end, rate] : frames) {
        timing.frameShown(end);
        EXPECT_FLOAT_EQ(timing.rate(), rate) << end.count();
    }
}

using RunLoop = Sandbox;

TEST_F(RunLoop, CallsEachHookAndThenRaisesItsEvent) {
    Desktop desktop;
    Process spy({SPY_PROGRAM});
    ASSERT_TRUE(desktop.awaitWindow());
    // Input sent earlier could mix its lines with these first four.
    ASSERT_TRUE(eventually([&] { return spy.console().size() == 4; }));

    desktop.type("a Up");
    desktop.click(10, 20, 4);  // the wheel
    desktop.press(3);
    desktop.pointAt(55, 30);
    desktop.release(3);
    desktop.type("Escape");

    EXPECT_EQ(spy.exitStatus(), 0);
    // The setup event comes after the first update. The wheel yields just a move, button 3 arrives
    // as 2, and Escape ends the program before its key up is reported.
    EXPECT_EQ(spy.console(), splitLines("setup\nupdate\nevent\ndraw\n"
                                        "down 97\nevent 97\nup 97\ndown 357\nevent 357\nup 357\n"
                                        "move 10 20\nevent 10 20 0\n"
                                        "press 10 20 2\ndrag 55 30 2\n"
                                        "release 55 30 2\nreleased at 55 30\nevent 55 30 2\n"
                                        "down 27\nevent 27\nexit\nevent\ndeleted\n"));
}

}  // namespace
