/*
 * Drives the settings panel as its user would and checks what it draws, which variables it changes
 * and which files it writes. Window events are raised by hand and drawing goes to a recorder, so
 * the window stays unopened. A test finds a control by its text in a recorded frame, presses or
 * drags there, then draws or updates and compares values, files and console lines. A held slider
 * takes its value when a frame is drawn or, with auto save, before the write at the release; a
 * requested save waits for the next update.
 */
#include <climits>

#include "support/Recorder.h"
#include "support/Sandbox.h"
#include "support/Settings.h"
#include "toolkit/panel/ofxSimpleGuiToo.h"
#include "toolkit/window/ofAppGlutWindow.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using window::events;

std::string entries(const std::string& count, const std::string& size, const std::string& on) {
    return entry("SliderInt_A_Count", "A Count", count) + entry("SliderFloat_Size", "Size", size) +
           entry("Toggle_Switch", "Switch", on);
}

class Panel : public Sandbox {
protected:
    Panel() {
        // The track is 255 pixels wide, so with this range the count equals the distance in pixels
        // from the track's start.
        gui.addSlider("A Count", &count, 0, 255);
        // Here 51 pixels give 10 + 990 * 51 / 255 = 208. The last argument is the smoothing, and 0
        // lets the value jump at once.
        gui.addSlider("Size", &size, 10.0f, 1000.0f, 0.0f);
        gui.addToggle("Switch", &on);
    }

    Lines load(const std::string& file) {
        writeText(kSettingsFile, file);
        return consoleOf([&] { gui.loadFromXML("ofxSimpleGuiToo.xml"); });
    }

    // The list is the recorder's own and changes with the next draw, so copy what has to be
    // compared between frames.
    const std::vector<Figure>& draw() {
        recorder.figures.clear();
        gui.draw();
        return recorder.figures;
    }

    // The start of a text on the panel. A slider's name starts where its track does.
    window::Mouse placeOf(const std::string& text, int toTheRight = 0) {
        // A lookup draws a frame, which also moves a slider in use, so look up places before the
        // press when frames matter.
        for (const Figure& figure : draw()) {
            if (figure.text != text) continue;
            return {int(figure.vertices[0].x) + toTheRight, int(figure.vertices[0].y), 0};
        }
        throw std::runtime_error("Not on the panel: " + text);
    }

    // Each gives the console lines that it caused.
    template <typename Event, typename... Arguments>
    static Lines raise(Event& event, Arguments... arguments) {
        return consoleOf([&] { event.notify(nullptr, arguments...); });
    }
    static Lines update() { return raise(events().update); }
    static Lines press(window::Mouse at) { return raise(events().mousePressed, at); }
    static Lines drag(window::Mouse to) { return raise(events().mouseDragged, to); }
    static Lines release(window::Mouse at) { return raise(events().mouseReleased, at); }
    // The comma drops the lines of the press, so this gives just those of the release.
    static Lines click(window::Mouse at) { return press(at), release(at); }
    Lines setShown(bool shown) {
        return consoleOf([&] { gui.setShown(shown); });
    }

    const Lines oneWrite{kSaveLine};
    const Lines noWrite;
    const window::Mouse elsewhere{900, 600, 0};

    // The panel's header takes the frame rate from this window, which reports its target as long
    // as no frame was shown.
    ofAppGlutWindow unopenedWindow;
    Recorder recorder;
    // The panel keeps the addresses of these three, so they stand before it and outlive it.
    int count = 7;
    float size = 70;
    bool on = true;
    ofxSimpleGuiToo gui;
};

TEST_F(Panel, ShowsTheHeaderAndThenEachControlWithItsValue) {
    unopenedWindow.setFrameRate(25);
    Lines texts;
    for (const Figure& figure : draw()) {
        if (figure.kind == Kind::Text) texts.push_back(figure.text);
    }
    EXPECT_EQ(texts, (Lines{"Auto Save", "off", "Save Settings", "Backup XML", "FPS: 25.0",
                            "1: Settings", "A Count", "7", "Size", "70.0", "Switch", "on"}));
}

TEST_F(Panel, LooksDifferentUnderThePointerAndWhilePressed) {
    const auto styles = [&] {
        std::vector<graphics::Style> all;
        for (const Figure& figure : draw()) all.push_back(figure.style);
        return all;
    };
    for (const char* name : {"A Count", "Switch", "Save Settings"}) {
        const window::Mouse place = placeOf(name);
        raise(events().mouseMoved, elsewhere);
        const auto idle = styles();
        raise(events().mouseMoved, place);
        EXPECT_NE(styles(), idle) << name;
        press(place);
        const auto pressed = styles();
        release(place);
        EXPECT_NE(styles(), pressed) << name;
    }
}

TEST_F(Panel, OnlyThePressedSliderFollowsADragAndOnlyUntilTheRelease) {
    const window::Mouse overSize = placeOf("Size", 200);
    press(placeOf("A Count", 51));
    EXPECT_EQ(count, 7);
    // Height plays no part: over the other slider's track the count becomes 200, and past the ends
    // of its own it stops at 0 and 255.
    const std::pair<window::Mouse, int> drags[] = {
        {overSize, 200}, {{-50, -50, 0}, 0}, {elsewhere, 255}};
    for (const auto& [to, value] : drags) {
        drag(to);
        draw();
        EXPECT_EQ(count, value);
    }
    EXPECT_EQ(size, 70);

    release(elsewhere);
    drag(overSize);
    draw();
    EXPECT_EQ(count, 255);
}

TEST_F(Panel, ASmoothedSliderCoversAShareOfTheWayEachFrame) {
    float smoothed = 100;
    gui.addSlider("Slow", &smoothed, 0.0f, 100.0f, 0.5f);
    press(placeOf("Slow"));
    draw();
    draw();
    // The target is 0, and each frame keeps 0.495 of the distance to it: 100, 49.5, 24.5025.
    EXPECT_FLOAT_EQ(smoothed, 100 * 0.495f * 0.495f);
}

TEST_F(Panel, HiddenItDrawsNothingAndForgetsItsDrag) {
    const window::Mouse toggle = placeOf("Switch");
    press(placeOf("A Count", 51));
    setShown(false);
    EXPECT_TRUE(draw().empty());
    click(toggle);
    EXPECT_TRUE(on);

    setShown(true);
    drag(elsewhere);
    draw();
    // The press still counted and gave 51, but hiding ended the drag, which would have made it
    // 255.
    EXPECT_EQ(count, 51);
    press(toggle);
    EXPECT_FALSE(on);
}

TEST_F(Panel, LoadsValuesWithoutClampingThemToTheRange) {
    // The int drops decimals and stops at its limits, so 3e9 gives INT_MAX. A float beyond its
    // range becomes 0, yet -1e39 still turns the switch on. 08 is decimal here, unlike in readInt.
    const struct {
        std::string text;
        int count;
        float size;
        bool on;
    } cases[] = {{"12.9", 12, 12.9f, true},    {"-3.7", -3, -3.7f, true},
                 {"3e9", INT_MAX, 3e9f, true}, {"-1e39", INT_MIN, 0, true},
                 {"nan", 0, 0, false},         {"inf", 0, 0, false},
                 {"08", 8, 8, false},          {"", 0, 0, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(load(settingsFile(1, 0, entries(expected.text, expected.text, expected.text))),
                  Lines{kLoadLine});
        draw();
        EXPECT_EQ(count, expected.count);
        EXPECT_EQ(size, expected.size);
        EXPECT_EQ(on, expected.on);
    }
}

TEST_F(Panel, AFileThatCannotBeReadChangesNothing) {
    const std::string hidden = settingsFile(0, 1, entries("1", "2", "0"));
    // The second file starts with complete settings that would hide the panel and turn on auto
    // save, but the nesting after them spoils the whole file.
    for (const std::string& file : {std::string(), hidden + repeated("<a>", 100000)}) {
        EXPECT_EQ(load(file), (Lines{kLoadLine, "Error loading XMLFile: ofxSimpleGuiToo.xml"}));
        EXPECT_TRUE(gui.isShown() && on && count == 7 && size == 70);
    }
    // With auto save on, hiding would write, so the silence shows that it stayed off.
    EXPECT_EQ(setShown(false), noWrite);
}

TEST_F(Panel, WritesItsOwnLayoutWhateverItReadButKeepsAByteOrderMark) {
    for (const std::string mark : {"\xEF\xBB\xBF", ""}) {
        load(mark +
             "<?xml version='1.0'?>\r<!-- note --><other/>\n"
             "<controls><SliderFloat_Size a='b'><value>2.5</value></SliderFloat_Size></controls>"
             "<options><currentPage>5</currentPage></options>");
        click(placeOf("Save Settings"));
        update();
        // Count and Switch are missing from the file and become 0, while 2.5 is kept although it
        // lies below the slider's minimum. The note, the foreign element and the attribute are
        // dropped.
        EXPECT_EQ(readText(kSettingsFile),
                  mark + settingsFile(1, 0, entries("0", "2.500000", "0")));
    }
}

TEST_F(Panel, SaveWritesOnceForAPressHoweverLongItLasts) {
    const window::Mouse save = placeOf("Save Settings");
    EXPECT_EQ(press(save), noWrite);
    // The write waits for the update, which also uses up the request.
    EXPECT_EQ(update(), oneWrite);
    EXPECT_EQ(update(), noWrite);
    EXPECT_EQ(release(save), noWrite);
    EXPECT_EQ(update(), noWrite);

    EXPECT_EQ(click(save), noWrite);
    EXPECT_EQ(update(), oneWrite);
    EXPECT_EQ(update(), noWrite);
    EXPECT_EQ(namesIn("data"), Lines{"ofxSimpleGuiToo.xml"});
}

TEST_F(Panel, BackupWritesBothFilesUntilTheMouseIsReleasedOverIt) {
    const window::Mouse backup = placeOf("Backup XML");
    click(backup);
    EXPECT_EQ(update(), oneWrite);
    EXPECT_EQ(update(), noWrite);
    EXPECT_EQ(readText(kBackupFile), settingsFile(1, 0, entries("7", "70.000000", "1")));
    EXPECT_EQ(readText(kSettingsFile), readText(kBackupFile));

    // Released elsewhere, the button stays in force, so update after update writes again.
    press(backup);
    release(elsewhere);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(update(), oneWrite);
    click(placeOf("Auto Save"));
    setShown(false);
    // Hiding with auto save on writes at once, here to the backup too, and after that the updates
    // write no more.
    EXPECT_THAT(readText(kBackupFile), HasSubstr("<doDraw>0<"));
    EXPECT_EQ(update(), noWrite);

    setShown(true);
    press(elsewhere);
    release(backup);
    EXPECT_EQ(update(), noWrite);
}

TEST_F(Panel, AutoSaveWritesAtEachReleaseAndEachRealShowOrHide) {
    const window::Mouse autoSave = placeOf("Auto Save");
    EXPECT_EQ(click(autoSave), oneWrite);
    EXPECT_EQ(click(elsewhere), oneWrite);
    EXPECT_EQ(click(placeOf("Size", 51)), oneWrite);  // with no frame drawn before the write
    EXPECT_EQ(readText(kSettingsFile), settingsFile(1, 1, entries("7", "208.000000", "1")));

    EXPECT_EQ(setShown(false), oneWrite);
    EXPECT_EQ(readText(kSettingsFile), settingsFile(0, 1, entries("7", "208.000000", "1")));
    EXPECT_EQ(setShown(false), noWrite);
    EXPECT_EQ(click(elsewhere), noWrite);
    EXPECT_EQ(setShown(true), oneWrite);
    // The press turns auto save off before the release could write.
    EXPECT_EQ(click(autoSave), noWrite);
}

TEST_F(Panel, ReportsEachFileThatCannotBeWritten) {
    fs::remove("data");
    click(placeOf("Backup XML"));
    // The backup is tried even though the settings file failed, and the save line follows both
    // attempts whatever their outcome.
    EXPECT_THAT(update(),
                ElementsAre(StartsWith("OF_ERROR: Cannot write " + kSettingsFile + ": "),
                            StartsWith("OF_ERROR: Cannot write " + kBackupFile + ": "), kSaveLine));
    EXPECT_FALSE(fs::exists("data"));
}

}  // namespace
