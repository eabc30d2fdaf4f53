/*
 * Runs an Xvfb server and an openbox window manager as child processes and works them over one
 * Xlib connection. The constructor starts the server, learns its display number, connects and then
 * starts the window manager. awaitWindow stores the id of the window that has the keyboard, and
 * the methods that measure, move, close or point at a window use that id, so it has to succeed
 * first. Keys and mouse are faked through XTest, and such requests end with XSync, so that the
 * server has handled them on return.
 */
#include "support/Desktop.h"

#include "support/Sandbox.h"

// After the test framework, whose names X11 would turn into macros.
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <sstream>

namespace {

// The bytes of a window's property; empty where it has none.
std::string property(Display* display, Window window, const char* name) {
    Atom type = 0;
    int bits = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    // The limit of 256 counts 32-bit units, so at most 1024 bytes come back.
    XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 256, False,
                       AnyPropertyType, &type, &bits, &count, &left, &data);
    const std::unique_ptr<unsigned char, int (*)(void*)> owner(data, XFree);
    // Xlib hands out 32-bit items as longs, so on 64-bit Linux one window id has count 1 but takes
    // eight bytes.
    return {data, data + count * (bits == 32 ? sizeof(long) : 1)};
}

// Sent to the root window with this mask, the message reaches the window manager and not the
// program that owns the window.
void tellWindowManager(Display* display, Window window, const char* message) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, message, False);
    event.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask, &event);
    XSync(display, False);
}

// Waits for a whole line, as console() holds back an unfinished one; a display number is never
// read half written.
std::string firstLineOf(const Process& process) {
    if (!eventually([&] { return !process.console().empty(); })) {
        throw std::runtime_error("The display did not start");
    }
    return process.console()[0];
}

}  // namespace

// Members are destroyed in reverse order: the connection closes first, then the window manager
// ends, then the server, so no client loses its display while it still uses it.
Desktop::Desktop()
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
              std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24"}),
      connection(nullptr, XCloseDisplay) {
    // A server that reports 99 gives ":99". This has to come before XOpenDisplay, which reads the
    // variable, and before the window manager is forked, which inherits it.
    setenv("DISPLAY", (":" + firstLineOf(server)).c_str(), true);
    setenv("XDG_CACHE_HOME", fs::current_path().c_str(), true);  // for the window manager's log
    connection.reset(display = XOpenDisplay(nullptr));
    if (!display) throw std::runtime_error("The display does not answer");
    XAutoRepeatOff(display);

    // Without mouse bindings, which hold a press back while the pointer moves on.
    writeText("openbox.xml", "<openbox_config><mouse/></openbox_config>");
    windowManager =
        std::make_unique<Process>(Lines{"openbox", "--sm-disable", "--config-file",
                                        fs::absolute("openbox.xml"), "--startup", "echo ready"});
    // openbox runs the startup command once it is up, so the first line in its log means that
    // windows will be managed.
    firstLineOf(*windowManager);
}

bool Desktop::awaitWindow() {
    return eventually([&] {
        // Cleared on every poll, because an empty property copies nothing and would leave the id
        // of an earlier window in place.
        window = 0;
        property(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW")
            .copy(reinterpret_cast<char*>(&window), sizeof window);
        return window != 0;
    });
}

// Without the property, the next awaitWindow cannot succeed on the old id and waits until the
// window manager names a new one.
void Desktop::forgetWindow() {
    XDeleteProperty(display, DefaultRootWindow(display),
                    XInternAtom(display, "_NET_ACTIVE_WINDOW", False));
    XSync(display, False);
}

Area Desktop::windowArea() const {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    Area area{0, 0, attributes.width, attributes.height};
    Window child;
    // A window manager puts the window inside a frame, so the position in the attributes is
    // relative to that frame. Translating the window's origin gives its place on the screen.
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &area.x, &area.y, &child);
    return area;
}

std::string Desktop::windowTitle() const {
    return property(display, window, "WM_NAME");
}

Picture Desktop::screenshot() const {
    const std::unique_ptr<XImage, void (*)(XImage*)> screen(
        XGetImage(display, DefaultRootWindow(display), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap),
        [](XImage* image) { XDestroyImage(image); });
    const Area area = windowArea();
    return Picture::of(area.width, area.height, [&](int x, int y) {
        // A window may reach past the screen, where the image has no pixels. Such points take the
        // nearest edge pixel: x -5 reads column 0.
        return XGetPixel(screen.get(), std::clamp(area.x + x, 0, kWidth - 1),
                         std::clamp(area.y + y, 0, kHeight - 1)) &
               0xffffff;
    });
}

void Desktop::moveWindow(int x, int y) {
    XMoveWindow(display, window, x, y);
    XSync(display, False);
}

void Desktop::resizeWindow(int width, int height) {
    XResizeWindow(display, window, width, height);
    XSync(display, False);
}

void Desktop::closeWindow() {
    tellWindowManager(display, window, "_NET_CLOSE_WINDOW");
}

void Desktop::type(const std::string& keys) {
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    std::istringstream names(keys);
    for (std::string name; names >> name;) {
        const KeySym symbol = XStringToKeysym(name.c_str());
        XKeyEvent plain{};
        plain.display = display;
        plain.keycode = XKeysymToKeycode(display, symbol);
        // Index 0 is what the key gives without shift. Where plus shares a key with equal, that is
        // equal and not plus, so shift is held around the key; "g" matches and needs none.
        const bool shifted = XLookupKeysym(&plain, 0) != symbol;
        if (shifted) XTestFakeKeyEvent(display, shift, True, CurrentTime);
        XTestFakeKeyEvent(display, plain.keycode, True, CurrentTime);
        XTestFakeKeyEvent(display, plain.keycode, False, CurrentTime);
        if (shifted) XTestFakeKeyEvent(display, shift, False, CurrentTime);
    }
    XSync(display, False);
}

void Desktop::pointAt(int x, int y) {
    const Area area = windowArea();
    XTestFakeMotionEvent(display, 0, area.x + x, area.y + y, CurrentTime);
    XSync(display, False);
}

// The button stays down until release(), so a pointAt() between the two makes a drag.
void Desktop::press(int button) {
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XSync(display, False);
}

void Desktop::release(int button) {
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XSync(display, False);
}

void Desktop::click(int x, int y, int button) {
    pointAt(x, y);
    press(button);
    release(button);
}
