// The real program in a real window, worked with real keys and clicks.
#include <chrono>
#include <utility>

#include "support/Desktop.h"
#include "support/Outlines.h"
#include "support/Sandbox.h"
#include "support/Settings.h"

namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

constexpr int kWhite = 0xffffff;
// White with an alpha of 127 over black gives 127 in each channel.
constexpr int kBellOnBlack = 0x7f7f7f;
constexpr Area kFullScreen{0, 0, Desktop::kWidth, Desktop::kHeight};
const std::string kRecordingOff = "save_images=uit";
const std::string kNoBell = "Something is wrong!!! Not enough points to draw the shape";

// The cells of the hint's 21 characters.
Picture hintOf(const Picture& window) {
    // The baseline is 10 pixels above the bottom edge, so this band follows the window's height
    // and also fits full screen.
    return window.part({10, window.height - 20, 21 * 8, 14});
}

// All but the frame rate, which goes on changing.
Picture belowTheRate(const Picture& window) {
    return window.part({0, 24, window.width, window.height - 24});
}

// Starts the program as a process of its own, sends it keys and clicks through the desktop, and
// judges it by its console, screenshots, recorded frames and exit status. Since these lag behind
// the input, the tests poll for a condition instead of checking once. A test that ends the program
// itself leaves the pointer null, and TearDown() then does nothing.
class Program : public Sandbox {
protected:
    Program() {
        fs::copy(SHIPPED_DATA "/Jellyfish.xml", "data");
        writeText(kSettingsFile, programSettings(0, 0));
        // The program does not create this folder, and without it no frame could be recorded.
        fs::create_directory("data/output");
    }

    void TearDown() override {
        if (program) quit();
    }

    void start(Lines arguments = {}) {
        // The program's path goes first, as argument zero.
        arguments.insert(arguments.begin(), JELLYFISH_PROGRAM);
        program = std::make_unique<Process>(arguments);
        if (!desktop.awaitWindow()) throw std::runtime_error("No window");
        // The hint line: from the first frame on, the mouse is heard.
        if (!shows([](const Picture& now) { return hintOf(now).count(kWhite) > 100; })) {
            throw std::runtime_error("No first frame");
        }
    }

    // A crash, or a sanitizer's finding, shows in the status.
    void quit() {
        desktop.type("Escape");
        // The exchange empties the pointer before the wait, so TearDown() will not try to quit a
        // second time. Forgetting the window afterwards lets the next start() look for a new one.
        EXPECT_EQ(std::exchange(program, nullptr)->exitStatus(), 0);
        desktop.forgetWindow();
    }

    // Waits until the program has taken all input so far. The two presses record nothing.
    void typeAndWait(const std::string& keys) {
        const long before = timesPrinted(kRecordingOff);
        // The keys pile up while the process is stopped and are then handled in one go, so no
        // frame falls between the two presses of r. Input keeps its order, so once the second
        // press has printed its line, the keys before it have been handled. Recording must be off
        // beforehand.
        program->whileStopped([&] { desktop.type(keys + " r r"); });
        ASSERT_TRUE(eventually([&] { return timesPrinted(kRecordingOff) > before; }));
    }

    // Records at least three frames, and gives the names of all frames of the run.
    Lines record() {
        const std::size_t before = recordedNames().size();
        const long stops = timesPrinted(kRecordingOff);
        desktop.type("r");
        EXPECT_TRUE(eventually([&] { return recordedNames().size() >= before + 3; }));
        desktop.type("R");
        // Waiting for this line means that recording has ended and no further frame will be
        // written, so callers can load the last one.
        EXPECT_TRUE(eventually([&] { return timesPrinted(kRecordingOff) > stops; }));
        return recordedNames();
    }

    Lines recordedNames() {
        const std::string lead = "Saving file: ";
        Lines names;
        for (const std::string& line : program->console()) {
            // With a start position of 0, rfind() only tests whether the line begins with the
            // lead.
            if (line.rfind(lead, 0) == 0) names.push_back(line.substr(lead.size()));
        }
        return names;
    }

    bool windowBecomes(Area area) {
        return eventually([&] { return desktop.windowArea() == area; });
    }

    bool shows(const std::function<bool(const Picture&)>& condition) {
        // Each try takes a new screenshot, so a condition that needs the same picture later has to
        // copy it.
        return eventually([&] { return condition(desktop.screenshot()); });
    }

    long timesPrinted(const std::string& lead) {
        const Lines console = program->console();
        return std::count_if(console.begin(), console.end(),
                             [&](const std::string& line) { return line.rfind(lead, 0) == 0; });
    }

    Desktop desktop;
    std::unique_ptr<Process> program;
};

TEST_F(Program, SwimsInAnUntitledWindowWhateverItsArguments) {
    // "Save Settings" rewrites the shipped file, so nothing here may depend on its values.
    fs::copy(SHIPPED_DATA "/ofxSimpleGuiToo.xml", "data", fs::copy_options::overwrite_existing);
    // The window must keep its own size and appear on screen in spite of these arguments.
    start({"-geometry", "200x100", "-iconic"});
    Picture first;
    // Keeps the very picture that passed, so that the checks below and the later comparison use
    // one frame.
    ASSERT_TRUE(shows([&](const Picture& now) { return (first = now).count(kBellOnBlack) > 100; }));
    EXPECT_EQ(first.width, 1280);
    EXPECT_EQ(first.height, 720);
    EXPECT_GT(first.count(0x000000), 1280 * 720 * 0.95);
    EXPECT_EQ(desktop.windowTitle(), "");
    // Compared without the rate, whose changing digits would otherwise pass for swimming.
    EXPECT_TRUE(
        shows([&](const Picture& now) { return !(belowTheRate(now) == belowTheRate(first)); }));
    EXPECT_THAT(program->console(), Contains(StartsWith("start[0] x:0.000000")));
    EXPECT_THAT(program->console(), Not(Contains(testing::ContainsRegex("Error|OF_|not found"))));
}

TEST_F(Program, ShowsNoMoreThan25FramesASecond) {
    using Clock = std::chrono::steady_clock;
    constexpr int kFrames = 50;
    fs::remove("data/Jellyfish.xml");  // so that every frame prints a line
    start();

    const Clock::time_point begin = Clock::now();
    const long before = timesPrinted(kNoBell);
    ASSERT_TRUE(eventually([&] { return timesPrinted(kNoBell) >= before + kFrames; }));
    const std::chrono::duration<double, std::milli> taken = Clock::now() - begin;
    // The first of them may have been under way, and the program counts in whole milliseconds.
    EXPECT_GE(taken.count(), (kFrames - 2) * 40 - 1);
}

TEST_F(Program, SmoothsItsLinesAndBlendsOneBellOverAnother) {
    start();
    desktop.type("p");
    // The click brings the bell to the middle, wholly in view, and the pause keeps it there.
    // Unsmoothed, the scene would hold just black, the bell's grey and white, so other colours
    // come from softened edges.
    desktop.click(640, 360);
    EXPECT_TRUE(shows([](const Picture& now) {
        const long unshaded = now.count(0x000000) + now.count(kBellOnBlack) + now.count(kWhite);
        return now.width * now.height - unshaded > 100;
    }));

    // Wherever they stand, these bells cover the window.
    const PointTexts vast{{"0", "-30"}, {"40", "-30"}, {"40", "30"}, {"0", "30"}};
    // The file is read again for each new jellyfish, so it must be in place before the two are
    // added. The outline reaches 4000 pixels to each side, which keeps the rims off the screen
    // too.
    writeText("data/Jellyfish.xml", outlineFile(vast, vast));
    desktop.type("c plus plus");
    constexpr int kBellOnBell = 0xbfbfbf;  // 127 + 127 * (1 - 127 / 255) = 190.75
    EXPECT_TRUE(shows([](const Picture& now) { return now.at(640, 360) == kBellOnBell; }));
}

TEST_F(Program, TwoRunsPlaceTheirJellyfishDifferently) {
    // One that is added during a pause stays where chance put it, however long the start took.
    const auto run = [&] {
        start();
        desktop.type("p c plus");
        const Picture frame = Picture::load("data/" + record().back());
        quit();
        return belowTheRate(frame);
    };
    // Comparing without the rate leaves the jellyfish as the difference.
    EXPECT_FALSE(run() == run());
}

TEST_F(Program, EndsWithItsCloseButton) {
    start();
    desktop.closeWindow();
    // The exchange keeps TearDown() from sending Escape to a program that has already ended.
    EXPECT_EQ(std::exchange(program, nullptr)->exitStatus(), 0);
}

TEST_F(Program, SurvivesAnOutlineThatOverflows) {
    PointTexts huge = kStart;
    // Scaled by 100, the x becomes 4e38, beyond the largest float of about 3.4e38, while y stays
    // just within at -3e38. TearDown() makes the check, through the exit status.
    huge[2] = {"4e36", "-3e36"};
    writeText("data/Jellyfish.xml", outlineFile(huge, kEnd));
    start();
}

TEST_F(Program, CarriesOnWithoutAnOutline) {
    fs::remove("data/Jellyfish.xml");
    start();
    EXPECT_TRUE(eventually([&] { return timesPrinted(kNoBell) >= 3; }));
    // The file is missed once, when the jellyfish is made, while the complaint about the bell
    // comes with each draw.
    EXPECT_EQ(timesPrinted("Error loading Jellyfish XML file: Jellyfish.xml"), 1);
}

TEST_F(Program, KeysChangeTheCrowdAndTheMouseCarriesItsFirst) {
    const auto isEmpty = [](const Picture& now) { return now.count(kBellOnBlack) == 0; };
    start();
    // The minus arrives when the list is already empty and must do no harm.
    desktop.type("p c minus");
    ASSERT_TRUE(shows(isEmpty));

    typeAndWait("plus Up Down");
    // One outline was read at the start and one each for plus and Up. Down removes one, which
    // leaves a single jellyfish.
    EXPECT_EQ(timesPrinted("start[0]"), 3);
    desktop.pointAt(200, 200);
    desktop.press();
    EXPECT_TRUE(shows([](const Picture& now) { return now.at(200, 200) == kBellOnBlack; }));
    // Moved while the button is held, so this is a drag. Finding all the grey near the pointer
    // shows that the bell was moved and not copied.
    desktop.pointAt(900, 500);
    desktop.release();
    EXPECT_TRUE(shows([](const Picture& now) {
        return now.part({800, 400, 200, 200}).count(kBellOnBlack) == now.count(kBellOnBlack) &&
               now.at(900, 500) == kBellOnBlack;
    }));

    desktop.type("minus");
    EXPECT_TRUE(shows(isEmpty));
}

TEST_F(Program, ComesBackFromFullScreenToTheSamePlaceAtItsFirstSize) {
    start();
    const Area first = desktop.windowArea();
    desktop.moveWindow(20, 30);
    ASSERT_TRUE(eventually([&] { return !(desktop.windowArea() == first); }));
    // Read back, not computed, because the window may not land exactly where it was asked to.
    const Area moved = desktop.windowArea();

    desktop.type("f");
    ASSERT_TRUE(windowBecomes(kFullScreen));
    desktop.type("F");
    ASSERT_TRUE(windowBecomes(moved));

    // Both presses are handled in one go, so the window must end as it began and frames must still
    // be 1280 wide.
    typeAndWait("f f");
    for (const std::string& name : record()) EXPECT_EQ(Picture::load("data/" + name).width, 1280);
    EXPECT_EQ(desktop.windowArea(), moved);

    desktop.resizeWindow(800, 500);
    ASSERT_TRUE(windowBecomes({moved.x, moved.y, 800, 500}));
    desktop.type("f");
    ASSERT_TRUE(windowBecomes(kFullScreen));
    desktop.type("f");
    // The place is kept, but the size is the first one, not the 800 by 500 it had before going
    // full screen.
    EXPECT_TRUE(windowBecomes({moved.x, moved.y, 1280, 720}));
}

TEST_F(Program, RecordsWhatTheWindowShowsUnderNumbersThatRunOn) {
    start();
    desktop.click(640, 360);
    typeAndWait("p");
    // Nothing has been saved yet, which confirms that the two presses in typeAndWait() record
    // nothing.
    EXPECT_EQ(namesIn("data/output"), Lines{});
    const Picture small = Picture::load("data/" + record().back());
    EXPECT_TRUE(
        shows([&](const Picture& now) { return belowTheRate(now) == belowTheRate(small); }));

    desktop.type("f");
    ASSERT_TRUE(windowBecomes(kFullScreen));
    // Holds the names from the small window as well, since record() lists the whole run.
    const Lines names = record();
    const Picture large = Picture::load("data/" + names.back());
    EXPECT_TRUE(
        shows([&](const Picture& now) { return belowTheRate(now) == belowTheRate(large); }));
    EXPECT_GT(hintOf(large).count(kWhite), 100);

    EXPECT_EQ(names[0], "output/output_0000.png");
    // As many files as names: had the numbers started again after the change of size, files would
    // have been overwritten.
    EXPECT_EQ(namesIn("data/output").size(), names.size());
}

TEST_F(Program, ThePanelFollowsThePointerAndSavesWhatWasClickedAndDragged) {
    constexpr int kTrackLeft = 26, kSaveRow = 64, kRedRow = 216, kEaseRow = 440;
    start();
    // Must not reach the toggle. If it did, the second click would switch easing back on and the
    // saved value would not be 0.
    desktop.click(150, kEaseRow);  // hidden as yet
    desktop.type("g");
    ASSERT_TRUE(shows([](const Picture& now) { return hintOf(now).count(0xcccccc) > 100; }));

    // The pointer still rests on another row, so this is the button's colour without the
    // highlight.
    const int idle = desktop.screenshot().at(kTrackLeft, kSaveRow);
    desktop.pointAt(150, kSaveRow);
    EXPECT_TRUE(shows([&](const Picture& now) { return now.at(kTrackLeft, kSaveRow) != idle; }));

    desktop.click(150, kEaseRow);
    desktop.pointAt(kTrackLeft, kRedRow);
    desktop.press();
    // The pointer also leaves the slider's row, but the drag must go on. Red covers 0 to 255 in
    // 255 pixels, so 42 pixels to the right give 42.
    desktop.pointAt(kTrackLeft + 42, 600);
    desktop.release();
    // Press and release reach the program together, and that must still save exactly once.
    program->whileStopped([&] { desktop.click(150, kSaveRow); });

    ASSERT_TRUE(eventually([&] { return timesPrinted(kSaveLine) == 1; }));
    EXPECT_EQ(readText(kSettingsFile), programSettings(1, 0, "42", "0"));
}

}  // namespace
