/*
 * Checks how ofImage saves a grab and what it does with a file already there. A Recorder stands in
 * for the screen, so the grabbed bytes are known, and the Sandbox provides the data folder.
 */
#include "support/Picture.h"
#include "support/Recorder.h"
#include "support/Sandbox.h"
#include "toolkit/graphics/ofImage.h"

namespace {

using testing::StartsWith;

class Image : public Sandbox {
protected:
    Image() { image.grabScreen(0, 0, 2, 2); }

    // Declared before the image and ready before the constructor's body, whose grab reads from it.
    Recorder recorder;
    ofImage image;
};

TEST_F(Image, IsSavedUprightInItsColoursAtTheSizeOfTheLastGrab) {
    writeText("data/a.png", "no picture");
    image.saveImage("a.png");
    EXPECT_EQ(Picture::load("data/a.png"),
              (Picture{2, 2, {0x000102, 0x030405, 0x060708, 0x090a0b}}));

    image.grabScreen(0, 0, 1, 3);
    image.saveImage("a.png");
    EXPECT_EQ(Picture::load("data/a.png"), (Picture{1, 3, {0x000102, 0x030405, 0x060708}}));
}

TEST_F(Image, KeepsTheFormatOfThePictureThatItReplacesUnlessThatIsTooLargeToRead) {
    image.saveImage("a.bmp");
    // A BMP under a PNG name: the file's content, not its ending, must decide the format.
    fs::rename("data/a.bmp", "data/a.png");
    image.saveImage("a.png");
    EXPECT_THAT(readText("data/a.png"), StartsWith("BM"));

    inflate("data/a.png");
    image.saveImage("a.png");
    // load() reads only PNG, so a width of 2 shows that the format has changed.
    EXPECT_EQ(Picture::load("data/a.png").width, 2);
}

TEST_F(Image, SaysWhyItWasNotSaved) {
    for (const std::string name : {"missing/a.png", "a.unknown", "a.gif"}) {
        EXPECT_THAT(consoleOf([&] { image.saveImage(name); }),
                    testing::ElementsAre(StartsWith("OF_ERROR: Cannot write data/" + name + ": ")));
    }
    // A failed save must not leave a file behind.
    EXPECT_EQ(namesIn("data"), Lines{});
}

}  // namespace
