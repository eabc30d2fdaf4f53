// What the run loop announces to any listener, each time right after the application's own hook.
#pragma once

#include <Poco/BasicEvent.h>

namespace window {

constexpr int kSpecialKey = 256;
constexpr int kKeyUp = kSpecialKey + 101;
constexpr int kKeyDown = kSpecialKey + 103;

struct Mouse {
    int x, y, button;
};

struct Size {
    int width, height;
};

struct Events {
    Poco::BasicEvent<void> setup, update, draw, exit;
    Poco::BasicEvent<const Size> resized;
    Poco::BasicEvent<const int> keyPressed, keyReleased;
    Poco::BasicEvent<const Mouse> mouseMoved, mouseDragged, mousePressed, mouseReleased;
};

Events& events();

}  // namespace window
