// A private display with a window manager, worked as a person would. It becomes the DISPLAY of
// this process and its children, and it is meant to hold one window at a time.
#pragma once

#include <memory>
#include <string>

#include "support/Picture.h"
#include "support/Process.h"

struct _XDisplay;

class Desktop {
public:
    // Rows of this width need padding in any format that aligns them.
    static constexpr int kWidth = 1366;
    static constexpr int kHeight = 900;

    Desktop();

    // Until a window has the keyboard.
    [[nodiscard]] bool awaitWindow();
    // Between two programs: the window manager goes on naming a window that is gone.
    void forgetWindow();
    // On the screen, without the frame.
    Area windowArea() const;
    std::string windowTitle() const;
    Picture screenshot() const;
    void moveWindow(int x, int y);
    void resizeWindow(int width, int height);
    void closeWindow();

    // Names of X key symbols with blanks between them, such as "g plus Up".
    void type(const std::string& keys);
    // In window pixels.
    void pointAt(int x, int y);
    void press(int button = 1);
    void release(int button = 1);
    void click(int x, int y, int button = 1);

private:
    Process server;
    std::unique_ptr<Process> windowManager;
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> connection;
    _XDisplay* display = nullptr;
    unsigned long window = 0;
};
