/*
 * Paints the controls out of filled rectangles and single lines of text. Later shapes cover
 * earlier ones, so each function goes from the background to the details. Nothing is remembered
 * between calls, but the drawing module's current colour and fill mode are changed and not put
 * back. The slider's line comes from track, which the mouse handling also uses, so the knob and
 * the pointer agree on where a value lies.
 */
#include "toolkit/panel/Look.h"

#include <cmath>

#include "toolkit/graphics/Drawing.h"

namespace panel::look {
namespace {

constexpr int kBackdrop = 0x0b131d;
constexpr int kGroove = 0x060b11;
constexpr int kAccent = 0x3fc1d9;
constexpr int kText = 0xeef3f7;
constexpr int kQuietText = 0x93a5b6;
constexpr int kBorder = 0xcccccc;

int surfaceColor(Touch touch) {
    constexpr int kIdle = 0x1a2837, kHovered = 0x283d53, kPressed = 0x1f566b;
    return touch == Touch::Idle ? kIdle : touch == Touch::Hovered ? kHovered : kPressed;
}

void fill(const Rect& rect, int color) {
    graphics::setColor(color);
    // Fill mode is shared drawing state, so it is set each time and does not depend on what was
    // drawn before.
    graphics::setFill(true);
    graphics::beginShape();
    graphics::vertex(rect.x, rect.y);
    graphics::vertex(rect.right(), rect.y);
    graphics::vertex(rect.right(), rect.bottom());
    graphics::vertex(rect.x, rect.bottom());
    graphics::endShape(true);
}

enum class Align { Left, Centre, Right };

// In the first row of the bounds, inside their padding.
void write(const std::string& text, const Rect& bounds, Align align, int color) {
    constexpr int kBaseline = 18;  // pixels below the top
    const Rect room = bounds.inset(kPadding, 0);
    // Assumes one glyph of fixed width for each byte. If a glyph were 8 pixels wide, five
    // characters in the 256 pixels of room would leave 216 spare, and centred text would be
    // indented by 108. Text longer than the room makes this negative, and centred or right-aligned
    // text then starts further left than the padding.
    const int spare = room.width - static_cast<int>(text.size()) * graphics::kGlyphWidth;
    const int indent = align == Align::Left ? 0 : align == Align::Centre ? spare / 2 : spare;
    graphics::setColor(color);
    graphics::text(text, room.x + indent, room.y + kBaseline);
}

}  // namespace

Rect track(const Rect& slider) {
    constexpr int kTop = 29, kHeight = 4;  // pixels
    // For a slider at y = 100 the line covers rows 129 to 132, below the text's baseline at 118.
    return {slider.x + kPadding, slider.y + kTop, kTrackWidth, kHeight};
}

void paintBackdrop(const Rect& bounds) {
    fill(bounds, kBackdrop);
}

void paintBorder(const Rect& bounds) {
    // The four strips lie inside the bounds: right() and bottom() are the first pixels outside,
    // hence the 1 taken off.
    fill({bounds.x, bounds.y, bounds.width, 1}, kBorder);
    fill({bounds.x, bounds.bottom() - 1, bounds.width, 1}, kBorder);
    fill({bounds.x, bounds.y, 1, bounds.height}, kBorder);
    fill({bounds.right() - 1, bounds.y, 1, bounds.height}, kBorder);
}

void paintTitle(const Rect& bounds, const std::string& text) {
    fill({bounds.x, bounds.bottom() - 1, bounds.width, 1}, kAccent);
    write(text, bounds, Align::Left, kAccent);
}

void paintReadout(const Rect& bounds, const std::string& text) {
    write(text, bounds, Align::Centre, kQuietText);
}

void paintButton(const Rect& bounds, Touch touch, const std::string& name, bool on) {
    // The two differ when the pointer is dragged off before the release: the touch ends, but the
    // button's flag stays set and keeps it lit.
    const bool lit = on || touch == Touch::Pressed;
    fill(bounds, lit ? kAccent : surfaceColor(touch));
    write(name, bounds, Align::Centre, lit ? kBackdrop : kText);
}

void paintToggle(const Rect& bounds, Touch touch, const std::string& name, bool on) {
    constexpr int kSlotWidth = 32, kSlotHeight = 16, kKnobInset = 2;  // pixels
    // In a control at x = 16, 276 wide, the slot starts at 292 - 10 - 32 = 250. The knob's square
    // then starts at 250 when off and at 266 when on.
    const Rect slot{bounds.right() - kPadding - kSlotWidth,
                    bounds.y + (bounds.height - kSlotHeight) / 2, kSlotWidth, kSlotHeight};
    const Rect knob{on ? slot.right() - kSlotHeight : slot.x, slot.y, kSlotHeight, kSlotHeight};
    // Ends where the slot begins, so the right-aligned word keeps the usual padding from it.
    const Rect beforeSlot{bounds.x, bounds.y, slot.x - bounds.x, bounds.height};

    fill(bounds, surfaceColor(touch));
    fill(slot, on ? kAccent : kGroove);
    fill(knob.inset(kKnobInset, kKnobInset), on ? kText : kQuietText);
    write(name, bounds, Align::Left, kText);
    write(on ? "on" : "off", beforeSlot, Align::Right, on ? kAccent : kQuietText);
}

void paintSlider(const Rect& bounds, Touch touch, const std::string& name, const std::string& value,
                 double fraction) {
    constexpr int kKnobReach = 2, kKnobOverhang = 4;  // pixels, sideways and up and down
    const Rect groove = track(bounds);
    // The inverse of the slider's drag: 0.2 of 255 gives offset 51, the pixel that was pointed at.
    const int filled = static_cast<int>(std::lround(fraction * (groove.width - 1)));
    const Rect mark{groove.x + filled, groove.y, 1, groove.height};

    fill(bounds, surfaceColor(touch));
    fill(groove, kGroove);
    fill({groove.x, groove.y, filled, groove.height}, kAccent);
    // Negative insets grow the mark from 1 by 4 pixels to a knob of 5 by 12, centred on the
    // value's pixel.
    fill(mark.inset(-kKnobReach, -kKnobOverhang), kText);
    write(name, bounds, Align::Left, kText);
    write(value, bounds, Align::Right, kAccent);
}

}  // namespace panel::look
