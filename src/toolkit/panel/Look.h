// How the panel looks: its measures and its painting, apart from what its controls do.
#pragma once

#include <string>

namespace panel {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool contains(int px, int py) const {
        return px >= x && px < right() && py >= y && py < bottom();
    }
    Rect inset(int dx, int dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
};

enum class Touch { Idle, Hovered, Pressed };

namespace look {

// All in pixels.
constexpr int kMargin = 10;       // between the window's corner and the panel
constexpr int kGap = 6;           // around each control
constexpr int kPadding = 10;      // between a control's sides and its content
constexpr int kTrackWidth = 256;  // one pixel for each value of a colour
constexpr int kControlWidth = kTrackWidth + 2 * kPadding;
constexpr int kRowHeight = 28;
constexpr int kSliderHeight = 42;

// The line along which a slider's knob runs.
Rect track(const Rect& slider);

void paintBackdrop(const Rect& bounds);
// Comes last, and leaves light grey as the current colour.
void paintBorder(const Rect& bounds);

void paintTitle(const Rect& bounds, const std::string& text);
void paintReadout(const Rect& bounds, const std::string& text);
void paintButton(const Rect& bounds, Touch touch, const std::string& name, bool on);
void paintToggle(const Rect& bounds, Touch touch, const std::string& name, bool on);
// `fraction` runs from 0 to 1.
void paintSlider(const Rect& bounds, Touch touch, const std::string& name, const std::string& value,
                 double fraction);

}  // namespace look
}  // namespace panel
