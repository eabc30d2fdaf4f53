/*
 * Drives an application from GLUT's callbacks and passes each event on, first to the application's
 * own hook and then to the listeners. A frame starts in onIdle, which waits, updates and asks for
 * a redraw; onDisplay then applies the window mode, draws and reports the frame to the timing.
 * GLUT takes plain functions, so the callbacks find the object through one global pointer. The
 * window must be constructed, then opened, then run.
 */
#include "toolkit/window/ofAppGlutWindow.h"

#include <cstdlib>
#include <cstring>
#include <thread>

#include "toolkit/graphics/Drawing.h"
#include "toolkit/math/Random.h"

// Last: X11 defines macros with everyday names.
#include <GL/freeglut.h>
#include <GL/glx.h>

using window::events;

namespace {

ofAppGlutWindow* currentWindow = nullptr;

// Null unless the driver offers the extension: the look-up alone succeeds for any name.
template <typename Function>
Function findExtension(const char* extension, const char* function) {
    // Needs the context that glutCreateWindow makes current, so vertical sync can be set after
    // open and not before.
    Display* display = glXGetCurrentDisplay();
    const char* offered = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!offered || !std::strstr(offered, extension)) return nullptr;
    return reinterpret_cast<Function>(glutGetProcAddress(function));
}

// X11 reports each notch of a wheel as a click of one of these buttons.
bool isWheel(int button) {
    // X11 counts buttons from 1 and GLUT from 0, so the wheel's 4 to 7 arrive as 3 to 6.
    return button >= 3 && button <= 6;
}

}  // namespace

ofAppGlutWindow& window::current() {
    return *currentWindow;
}

ofAppGlutWindow::ofAppGlutWindow() {
    currentWindow = this;
}

void ofAppGlutWindow::open(int initialWidth, int initialHeight) {
    // Not the process's own arguments, from which GLUT would take options.
    char name[] = "toolkit";
    char* arguments[] = {name, nullptr};
    int count = 1;
    // glutInit may change the count and the array, so both are writable locals.
    glutInit(&count, arguments);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    glutInitWindowSize(initialWidth, initialHeight);
    glutCreateWindow("");
    // Follows the window's creation, since OpenGL calls need its context.
    graphics::useRenderer(&renderer);
    graphics::restoreDefaults();
    windowedSize = {initialWidth, initialHeight};
}

void ofAppGlutWindow::setVerticalSync(bool on) {
    if (const auto ext = findExtension<PFNGLXSWAPINTERVALEXTPROC>("GLX_EXT_swap_control",
                                                                  "glXSwapIntervalEXT")) {
        // This extension sets the interval for a given drawable, whereas the other one acts on the
        // current context.
        ext(glXGetCurrentDisplay(), glXGetCurrentDrawable(), on);
    } else if (const auto mesa = findExtension<PFNGLXSWAPINTERVALMESAPROC>("GLX_MESA_swap_control",
                                                                           "glXSwapIntervalMESA")) {
        mesa(on);
    }
}

void ofAppGlutWindow::run(std::unique_ptr<ofBaseApp> application) {
    // Must be in place before the exit handler and the callbacks are registered, as both use it
    // unchecked.
    app = std::move(application);
    // Escape, the close button and a return from the main loop all end in exit, so this one
    // handler covers them.
    std::atexit([] { currentWindow->onExit(); });
    registerCallbacks();
    math::seedRandom();
    runStart = Clock::now();

    app->setup();
    // One update runs ahead of the loop, so that the first frame draws an updated state.
    app->update();
    events().setup.notify(this);
    events().update.notify(this);
    glutMainLoop();
    std::exit(EXIT_SUCCESS);
}

void ofAppGlutWindow::showFrame(ofBaseApp& application) {
    renderer.beginFrame(width(), height(), graphics::background());
    // Drops whatever transformation the previous frame left behind.
    graphics::resetMatrix();
    application.draw();
    // Listeners draw after the application and so on top of it.
    events().draw.notify(this);
    renderer.flush();
    glutSwapBuffers();
}

int ofAppGlutWindow::width() const {
    return glutGet(GLUT_WINDOW_WIDTH);
}

int ofAppGlutWindow::height() const {
    return glutGet(GLUT_WINDOW_HEIGHT);
}

float ofAppGlutWindow::randomWidth() const {
    return math::random(0.0f, static_cast<float>(width()));
}

float ofAppGlutWindow::randomHeight() const {
    return math::random(0.0f, static_cast<float>(height()));
}

void ofAppGlutWindow::registerCallbacks() {
    using window::kSpecialKey;
    glutIdleFunc([] { currentWindow->onIdle(); });
    glutDisplayFunc([] { currentWindow->onDisplay(); });
    glutReshapeFunc([](int w, int h) { currentWindow->onResize(w, h); });
    glutKeyboardFunc([](unsigned char key, int, int) { currentWindow->onKeyDown(key); });
    glutKeyboardUpFunc([](unsigned char key, int, int) { currentWindow->onKeyUp(key); });
    // Special keys have their own numbers, which overlap the characters: the up arrow is 101, as
    // is 'e'. The added bit makes it 357, which is kKeyUp.
    glutSpecialFunc([](int key, int, int) { currentWindow->onKeyDown(key | kSpecialKey); });
    glutSpecialUpFunc([](int key, int, int) { currentWindow->onKeyUp(key | kSpecialKey); });
    glutMouseFunc([](int button, int state, int x, int y) {
        currentWindow->onButton(button, state == GLUT_DOWN, x, y);
    });
    glutPassiveMotionFunc([](int x, int y) { currentWindow->onMove(x, y); });
    glutMotionFunc([](int x, int y) { currentWindow->onDrag(x, y); });
}

window::FrameTiming::Time ofAppGlutWindow::elapsed() const {
    return std::chrono::duration_cast<window::FrameTiming::Time>(Clock::now() - runStart);
}

// The window manager remembers the window's place and puts it back. Moving it there ourselves would
// shift it by its frame each time, and in a quick switch the place that we read is still (0, 0).
void ofAppGlutWindow::applyWindowMode() {
    // Runs once a frame, so several switches between two frames come down to the last one wanted.
    if (fullscreenWanted == fullscreen) return;
    fullscreen = fullscreenWanted;
    if (fullscreenWanted) {
        glutFullScreen();
    } else {
        glutLeaveFullScreen();
        // Goes back to the size given to open, not to one the user dragged the window to.
        glutReshapeWindow(windowedSize.width, windowedSize.height);
    }
}

// Notes the pointer's place for the application. Before the first frame the mouse is ignored.
bool ofAppGlutWindow::takesMouseAt(int x, int y) {
    if (!timing.anyFrameShown()) return false;
    app->mouseX = x;
    app->mouseY = y;
    return true;
}

void ofAppGlutWindow::onIdle() {
    std::this_thread::sleep_for(timing.pauseBeforeUpdate(elapsed()));
    // The time is read again after the sleep, so the next frame's budget counts from the update
    // itself and not from the wait before it.
    timing.updateStarted(elapsed());
    app->update();
    events().update.notify(this);
    // Without this request GLUT would not call onDisplay for the next frame.
    glutPostRedisplay();
}

void ofAppGlutWindow::onDisplay() {
    applyWindowMode();
    showFrame(*app);
    // Taken after the buffers are swapped, so the measured rate includes drawing and any wait in
    // the swap.
    timing.frameShown(elapsed());
}

void ofAppGlutWindow::onResize(int newWidth, int newHeight) {
    app->windowResized(newWidth, newHeight);
    events().resized.notify(this, {newWidth, newHeight});
}

void ofAppGlutWindow::onKeyDown(int key) {
    constexpr int kEscape = 27;
    app->keyPressed(key);
    events().keyPressed.notify(this, key);
    // Comes last, so the application and the listeners still see the Escape key.
    if (key == kEscape) std::exit(EXIT_SUCCESS);
}

void ofAppGlutWindow::onKeyUp(int key) {
    app->keyReleased(key);
    events().keyReleased.notify(this, key);
}

void ofAppGlutWindow::onButton(int button, bool down, int x, int y) {
    if (isWheel(button) || !takesMouseAt(x, y)) return;
    // GLUT's motion callbacks name no button, so onMove and onDrag report this one; after a
    // release a move still carries the last button used.
    latestButton = button;
    if (down) {
        app->mousePressed(x, y, button);
        events().mousePressed.notify(this, {x, y, button});
    } else {
        app->mouseReleased(x, y, button);
        app->mouseReleased();
        events().mouseReleased.notify(this, {x, y, button});
    }
}

void ofAppGlutWindow::onMove(int x, int y) {
    if (!takesMouseAt(x, y)) return;
    app->mouseMoved(x, y);
    events().mouseMoved.notify(this, {x, y, latestButton});
}

void ofAppGlutWindow::onDrag(int x, int y) {
    if (!takesMouseAt(x, y)) return;
    app->mouseDragged(x, y, latestButton);
    events().mouseDragged.notify(this, {x, y, latestButton});
}

void ofAppGlutWindow::onExit() {
    app->exit();
    events().exit.notify(this);
    // Destroyed last, so that the exit hook and the listeners still find the application alive.
    app.reset();
}
