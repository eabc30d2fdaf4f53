/*
 * Drives a testApp object without its run loop: the tests call setup, update, draw and the key and
 * mouse hooks themselves, then check its fields, its console lines and the figures that the
 * Recorder caught. The fixture writes an outline and a settings file first, because setup() reads
 * both, and a test may replace them before it calls setup(). Draws scripts the random numbers, so
 * places and headings are exact. Panel controls are worked through window::events(), at
 * coordinates taken from the drawn frame.
 */
#include <algorithm>
#include <map>

#include "app/testApp.h"
#include "support/Draws.h"
#include "support/InWindow.h"
#include "support/Outlines.h"
#include "support/Recorder.h"
#include "support/Settings.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Vertices 0 and 2 are opposite corners, so their mean is the middle. The cast drops a half:
// corners at 20 and 31 give 25.
int middleColumnOf(const Figure& box) {
    return static_cast<int>((box.vertices[0].x + box.vertices[2].x) / 2);
}

class App : public InWindow {
protected:
    App() {
        writeText("data/Jellyfish.xml", outlineFile());
        writeText(kSettingsFile, programSettings(0, 0));
    }

    Lines setup() {
        return consoleOf([&] { app.setup(); });
    }

    Lines type(const std::vector<int>& keys) {
        return consoleOf([&] {
            for (const int key : keys) app.keyPressed(key);
        });
    }

    // Clearing first makes an index count from the start of this frame. The result refers to the
    // recorder's own list, which the next draw() overwrites, so copy what must outlast it.
    const std::vector<Figure>& draw() {
        recorder.figures.clear();
        app.draw();
        return recorder.figures;
    }

    // Draws a frame and finds a text in it.
    std::vector<Figure>::const_iterator drawAndFind(const std::string& text) {
        const std::vector<Figure>& figures = draw();
        const auto found = std::find_if(figures.begin(), figures.end(),
                                        [&](const Figure& figure) { return figure.text == text; });
        // Callers dereference the result at once, so a missing text has to stop the test here.
        if (found == figures.end()) throw std::runtime_error("Not drawn: " + text);
        return found;
    }

    Recorder recorder;
    testApp app;
};

TEST_F(App, DrawsPlaceAndThenHeadingForEachNewJellyfish) {
    // Three draws per jellyfish, for x, y and heading, each a fraction of 32768: 8192 gives 1280 /
    // 4 = 320, 16384 gives 720 / 2 = 360, and 4096 gives 360 / 8 = 45.
    const Draws draws{8192, 16384, 4096, 0, 8192, 0};
    setup();
    type({'+'});
    ASSERT_EQ(app.jellyfishes.size(), 2u);
    EXPECT_TRUE(isAt(app.jellyfishes[0]->position, 320, 360));
    EXPECT_EQ(app.jellyfishes[0]->heading, 45);
    EXPECT_TRUE(isAt(app.jellyfishes[1]->position, 0, 180));

    // The later one is drawn later. An outline's last point is the jellyfish's centre.
    EXPECT_TRUE(isAt(draw().at(150).vertices[20], 320, 360));
    // A jellyfish takes 152 figures: five tentacles of 30 segments, then the fill and the rim. The
    // first fill is therefore figure 150 and the second 152 + 150 = 302.
    EXPECT_TRUE(isAt(draw().at(302).vertices[20], 0, 180));
}

TEST_F(App, SwimsBeforeItPulsesAndEasesAsTheToggleSays) {
    const Draws draws{0, 0, 0};
    setup();
    Jellyfish& jellyfish = *app.jellyfishes[0];
    jellyfish.phase = 100;
    app.update();
    // Phase 100 gives a stroke of 1.5. Had the pulse come first, the stroke would have been worked
    // out from a later phase and come out longer.
    EXPECT_TRUE(isAt(jellyfish.position, 1.5, 0));

    // At phase 25 the linear morph is 25% done and the eased one (1 - cos(45°)) / 2 = 14.64%. The
    // first point travels from y -100 to -75, hence percent / 4.
    for (const auto& [eased, percent] : {std::pair{true, 14.644661}, {false, 25}}) {
        app.easeAnimation = eased;
        jellyfish.phase = 25;
        app.update();
        EXPECT_TRUE(isAt(jellyfish.shape[0], 0, -100 + percent / 4));
    }

    type({'p'});
    app.update();
    // The last update in the loop moved the phase from 25 to 26.5. Paused, it stays there; the
    // next update after 'P' adds another 1.5.
    EXPECT_EQ(jellyfish.phase, 26.5f);
    type({'P'});
    app.update();
    EXPECT_EQ(jellyfish.phase, 28);
}

TEST_F(App, EveryJellyfishSwimsAndPulses) {
    const Draws draws{0, 0, 0, 0, 0, 0, 0, 0, 0};
    setup();
    type({'+', '+'});
    for (const auto& jellyfish : app.jellyfishes) jellyfish->phase = 100;
    app.update();
    for (const auto& jellyfish : app.jellyfishes) {
        EXPECT_TRUE(isAt(jellyfish->position, 1.5, 0));
        EXPECT_TRUE(isAt(jellyfish->shape[0], 0, -75));
    }
}

TEST_F(App, EachControlWorksItsOwnFieldOverItsWholeRange) {
    using Fields = std::map<std::string, double>;
    const auto fields = [&] {
        return Fields{{"Base Color Red", app.baseColorRed},
                      {"Base Color Green", app.baseColorGreen},
                      {"Base Color Blue", app.baseColorBlue},
                      {"Base Color Alpha", app.baseColorAlpha},
                      {"Size", app.size},
                      {"Ease animation", app.easeAnimation},
                      {"Rotation", app.rotation}};
    };
    const struct {
        std::string name;
        double loaded, low, high;
    } sliders[] = {{"Base Color Red", 240, 0, 255}, {"Base Color Green", 180, 0, 255},
                   {"Base Color Blue", 60, 0, 255}, {"Base Color Alpha", 127, 0, 255},
                   {"Size", 100, 10, 1000},         {"Rotation", 90, 0, 360}};
    // The whole map is compared after each press, so a control that also changed another's field
    // would fail.
    Fields expected{{"Ease animation", true}};
    for (const auto& slider : sliders) expected[slider.name] = slider.loaded;
    setup();
    type({'g'});
    EXPECT_EQ(fields(), expected);

    // A track starts where its slider's name does, and the knob is drawn just before the name.
    constexpr int kTravel = 255;  // pixels
    for (const auto& [name, loaded, low, high] : sliders) {
        SCOPED_TRACE(name);
        const auto label = drawAndFind(name);
        // Copied out now, because the draws below replace the figures that label points into.
        const int left = label->vertices[0].x, row = label->vertices[0].y;
        // Size, for example, is loaded as 100 in 10 to 1000, so its knob stands 255 * 90 / 990 =
        // 23.2 pixels along. Half a pixel is allowed for rounding.
        EXPECT_NEAR(middleColumnOf(label[-1]) - left, kTravel * (loaded - low) / (high - low), 0.5);

        // Both ends and a fifth of the track. A fifth is 51 pixels, which gives whole values that
        // compare exactly: Size 10 + 990 * 51 / 255 = 208, Rotation 72, a colour 51.
        for (const int pixels : {0, kTravel, kTravel / 5}) {
            window::events().mousePressed.notify(nullptr, {left + pixels, row, 0});
            EXPECT_EQ(middleColumnOf(drawAndFind(name)[-1]) - left, pixels);
            expected[name] = low + (high - low) * pixels / kTravel;
            EXPECT_EQ(fields(), expected);
        }
    }

    const graphics::Vertex toggle = drawAndFind("Ease animation")->vertices[0];
    window::events().mousePressed.notify(nullptr, {int(toggle.x), int(toggle.y), 0});
    expected["Ease animation"] = false;
    EXPECT_EQ(fields(), expected);
}

TEST_F(App, AnswersItsOwnKeysAndNoOthers) {
    // Letters count in both cases, and '0' (48) clears like 'c'. 357 and 359 are 256 plus GLUT's
    // 101 and 103, the up and down arrows.
    const std::pair<std::string, std::vector<int>> commands[] = {
        {"r", {114, 82}}, {"p", {112, 80}}, {"c", {99, 48}}, {"f", {102, 70}},
        {"g", {103, 71}}, {"+", {43, 357}}, {"-", {45, 359}}};
    std::map<int, std::string> expected, seen;
    for (const auto& [command, keys] : commands) {
        for (const int key : keys) expected[key] = command;
    }

    for (int key = 0; key < 512; ++key) {
        testApp fresh;
        // Starting from two jellyfish tells the commands apart: clearing leaves none, '-' one and
        // '+' three.
        consoleOf([&] { fresh.setup(), fresh.keyPressed('+'), fresh.keyPressed(key); });
        if (fresh.saveImages) seen[key] += "r";
        if (fresh.paused) seen[key] += "p";
        if (fresh.fullscreen) seen[key] += "f";
        if (fresh.gui.isShown()) seen[key] += "g";
        if (fresh.jellyfishes.empty()) seen[key] += "c";
        if (fresh.jellyfishes.size() == 1) seen[key] += "-";
        if (fresh.jellyfishes.size() == 3) seen[key] += "+";
    }
    // A key with two effects would collect two letters, and a key outside the table would add an
    // entry; either breaks the equality.
    EXPECT_EQ(seen, expected);
}

TEST_F(App, TheMouseMovesTheOldestJellyfishWhileThePanelIsHidden) {
    setup();
    type({'+', '+'});
    // The right button works too, and a point outside the window is taken as it is.
    app.mousePressed(-5, 2000, 2);
    // '-' takes away a later jellyfish, so the one just moved is still first. With the panel
    // shown, the press and the drag below must leave it in place.
    type({'-', 'g'});
    app.mousePressed(1, 1, 0);
    app.mouseDragged(1, 1, 0);
    EXPECT_TRUE(isAt(app.jellyfishes[0]->position, -5, 2000));

    // With the panel hidden again and nobody left, '-' and the mouse must cope with an empty list.
    type({'g', 'c', '-'});
    app.mousePressed(1, 1, 0);
    app.mouseDragged(1, 1, 0);
    EXPECT_TRUE(app.jellyfishes.empty());
}

TEST_F(App, WritesTheRateWhileThePanelIsHiddenAndTheHintAlways) {
    window.setFrameRate(25);
    setup();
    type({'c'});
    // Black is set beforehand to show that the text brings its own colour.
    graphics::setColor(0x000000);
    const std::vector<Figure> hidden = draw();
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_EQ(hidden[0].text, "FPS: 25.0000000");
    EXPECT_TRUE(isAt(hidden[0].vertices[0], 10, 20));
    EXPECT_EQ(hidden[1].text, "Press G to toggle GUI");
    EXPECT_TRUE(isAt(hidden[1].vertices[0], 10, 710));
    for (const Figure& line : hidden)
        EXPECT_EQ(line.style.color, (graphics::Color{255, 255, 255, 255}));

    type({'g'});
    for (const Figure& figure : draw()) EXPECT_NE(figure.text, hidden[0].text);
    EXPECT_EQ(draw().back().text, hidden[1].text);
    EXPECT_EQ(draw().back().style.color, (graphics::Color{0xcc, 0xcc, 0xcc, 255}));
}

TEST_F(App, RecordingGoesOnWhenAFrameCannotBeWritten) {
    setup();
    // Four digits are a minimum width: 9999 is followed by 10000. The folder data/output does not
    // exist, so both writes fail, yet the index moves on.
    app.frameIndex = 9999;
    EXPECT_EQ(type({'r'}), Lines{"save_images=aan"});
    EXPECT_THAT(consoleOf([&] { draw(), draw(); }),
                ElementsAre("Saving file: output/output_9999.png",
                            StartsWith("OF_ERROR: Cannot write data/output/output_9999.png: "),
                            "Saving file: output/output_10000.png", StartsWith("OF_ERROR: ")));
    EXPECT_FALSE(fs::exists("data/output"));
}

TEST_F(App, WritesItsSettingsAtStartOnlyToHideAnAutoSavingPanel) {
    const std::tuple<int, int, bool> cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}};
    for (const auto& [doDraw, doAutoSave, writes] : cases) {
        // The red value of 300 lies beyond its slider's 255, yet must come back from the file and
        // be written again unclamped.
        writeText(kSettingsFile, programSettings(doDraw, doAutoSave, "300"));
        testApp fresh;
        const Lines console = consoleOf([&] { fresh.setup(); });
        EXPECT_EQ(console.at(0), kLoadLine);
        EXPECT_EQ(console.at(1) == kSaveLine, writes);
        // Where nothing is written, the file keeps its old flag, even in the last case, where the
        // panel was marked as shown but starts hidden.
        EXPECT_EQ(readText(kSettingsFile), programSettings(doDraw && !writes, doAutoSave, "300"));
        EXPECT_FALSE(fresh.gui.isShown());
    }
}

TEST_F(App, StartsWithASettingsFileLargerThanMemory) {
    inflate(kSettingsFile);
    EXPECT_EQ(setup().at(1), "Error loading XMLFile: ofxSimpleGuiToo.xml");
}

TEST_F(App, StartsFromZeroWithoutASettingsFile) {
    // Without the file the fields stay at zero or false, and setup() must not create one.
    fs::remove(kSettingsFile);
    EXPECT_EQ(setup().at(1), "Error loading XMLFile: ofxSimpleGuiToo.xml");
    EXPECT_FALSE(app.gui.isShown() || app.easeAnimation || app.baseColorRed || app.size);
    EXPECT_FALSE(fs::exists(kSettingsFile));
}

}  // namespace
