// An application that prints the hooks and events that reach it, for the run loop's tests.
#include <Poco/Delegate.h>

#include <cstdio>
#include <utility>

#include "toolkit/window/ofAppGlutWindow.h"

// Prints the hooks it gets as an application and, as a subscriber, five of the events, so that the
// order of a hook and its event can be seen. Key up, press and drag have no subscription here, so
// no event line follows them.
class Spy : public ofBaseApp {
public:
    Spy() {
        window::events().setup += Poco::delegate(this, &Spy::onEvent);
        window::events().exit += Poco::delegate(this, &Spy::onEvent);
        window::events().keyPressed += Poco::delegate(this, &Spy::onKey);
        window::events().mouseMoved += Poco::delegate(this, &Spy::onMouse);
        window::events().mouseReleased += Poco::delegate(this, &Spy::onMouse);
    }
    // Shows when the run loop destroys the application that it was given.
    ~Spy() override { std::puts("deleted"); }

    void setup() override { std::puts("setup"); }
    void update() override { printOnce(updated, "update"); }
    void draw() override { printOnce(drawn, "draw"); }
    void exit() override { std::puts("exit"); }
    void keyPressed(int key) override { std::printf("down %d\n", key); }
    void keyReleased(int key) override { std::printf("up %d\n", key); }
    void mouseMoved(int x, int y) override { std::printf("move %d %d\n", x, y); }
    void mousePressed(int x, int y, int button) override { print("press", {x, y, button}); }
    void mouseDragged(int x, int y, int button) override { print("drag", {x, y, button}); }
    void mouseReleased(int x, int y, int button) override { print("release", {x, y, button}); }
    // This hook gets no position, so its line shows whether mouseX and mouseY were set before the
    // call.
    void mouseReleased() override { std::printf("released at %d %d\n", mouseX, mouseY); }

private:
    static void printOnce(bool& done, const char* line) {
        // How many frames are run depends on timing, so only the first call prints, which keeps
        // the output the same from run to run.
        if (!std::exchange(done, true)) std::puts(line);
    }
    static void print(const char* what, const window::Mouse& mouse) {
        std::printf("%s %d %d %d\n", what, mouse.x, mouse.y, mouse.button);
    }
    void onEvent() { std::puts("event"); }
    void onKey(const int& key) { std::printf("event %d\n", key); }
    void onMouse(const window::Mouse& mouse) { print("event", mouse); }

    bool updated = false;
    bool drawn = false;
};

int main() {
    // Output that does not go to a terminal is otherwise held back in large blocks, and the test
    // waits for the first lines while this program still runs.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    ofAppGlutWindow window;
    window.open(320, 240);
    window.setFrameRate(25);
    window.run(std::make_unique<Spy>());
}
