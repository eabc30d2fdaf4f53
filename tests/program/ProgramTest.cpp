// The real program in a real window, worked with real keys and clicks.
#include <utility>

#include "support/Desktop.h"
#include "support/Outlines.h"
#include "support/Sandbox.h"

namespace {

using testing::Contains;

class Program : public Sandbox {
protected:
    Program() { fs::copy(SHIPPED_DATA "/Jellyfish.xml", "data"); }

    // A crash, or a sanitizer's finding, shows in the status.
    void TearDown() override {
        if (!program) return;
        desktop.type("Escape");
        EXPECT_EQ(program->exitStatus(), 0);
    }

    void start(Lines arguments = {}) {
        arguments.insert(arguments.begin(), JELLYFISH_PROGRAM);
        program = std::make_unique<Process>(arguments);
        if (!desktop.awaitWindow()) throw std::runtime_error("No window");
    }

    bool shows(const std::function<bool(const Picture&)>& condition) {
        return eventually([&] { return condition(desktop.screenshot()); });
    }

    long timesPrinted(const std::string& line) {
        const Lines console = program->console();
        return std::count(console.begin(), console.end(), line);
    }

    Desktop desktop;
    std::unique_ptr<Process> program;
};

constexpr int kBellOnBlack = 0x7f7f7f;

TEST_F(Program, SwimsInAnUntitledWindowWhateverItsArguments) {
    start({"-geometry", "200x100", "-iconic"});
    Picture first;
    ASSERT_TRUE(shows([&](const Picture& now) { return (first = now).count(kBellOnBlack) > 100; }));
    EXPECT_EQ(first.width, 1280);
    EXPECT_EQ(first.height, 720);
    EXPECT_GT(first.count(0x000000), 1280 * 720 * 0.95);
    EXPECT_EQ(desktop.windowTitle(), "");
    EXPECT_TRUE(shows([&](const Picture& now) { return !(now == first); }));
    EXPECT_THAT(program->console(), Contains(testing::StartsWith("start[0] x:0.000000")));
}

TEST_F(Program, EndsWithItsCloseButton) {
    start();
    desktop.closeWindow();
    EXPECT_EQ(std::exchange(program, nullptr)->exitStatus(), 0);
}

TEST_F(Program, SurvivesAnOutlineThatOverflows) {
    PointTexts huge = kStart;
    huge[2] = {"4e36", "-3e36"};
    writeText("data/Jellyfish.xml", outlineFile(huge, kEnd));
    start();
}

TEST_F(Program, CarriesOnWithoutAnOutline) {
    fs::remove("data/Jellyfish.xml");
    start();
    EXPECT_TRUE(eventually([&] {
        return timesPrinted("Something is wrong!!! Not enough points to draw the shape") >= 3;
    }));
    EXPECT_EQ(timesPrinted("Error loading Jellyfish XML file: Jellyfish.xml"), 1);
}

}  // namespace
