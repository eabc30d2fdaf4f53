/*
 * Turns clicks, drags and stored settings into changes of the callers' variables, which the
 * controls hold by reference. A toggle or button writes its variable at once, whereas a slider
 * notes a target when pressed or dragged and moves its variable there in draw, so without drawing
 * it stands still. Saving and loading meet through an element name built from a control's type and
 * display name; changing either one loses touch with values already in a file.
 */
#include "toolkit/panel/Controls.h"

#include <Poco/Format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "toolkit/window/ofAppGlutWindow.h"

namespace panel {
namespace {

constexpr char kToggleType[] = "Toggle";

// Spaces are not allowed in XML element names, so a Toggle called "Auto Save" becomes
// Toggle_Auto_Save. Two controls with the same type and name get the same element.
std::string elementName(const std::string& type, std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    return type + "_" + name;
}

// Where the two kinds of slider differ.
template <typename Number>
struct SliderKind;

template <>
struct SliderKind<int> {
    static constexpr char kType[] = "SliderInt";

    // Halves round away from zero, so 2.5 gives 3.
    static int nearest(double number) { return static_cast<int>(std::lround(number)); }
    static std::string label(int value) { return std::to_string(value); }
    static int read(const ofxXmlSettings& xml, const std::string& path) {
        // Going through double and clamping first keeps a number beyond int's range from
        // overflowing the cast: 3000000000 becomes INT_MAX.
        return static_cast<int>(std::clamp<double>(xml.readDouble(path, 0.0), INT_MIN, INT_MAX));
    }
};

template <>
struct SliderKind<float> {
    static constexpr char kType[] = "SliderFloat";

    static float nearest(double number) { return static_cast<float>(number); }
    static std::string label(float value) {
        constexpr float kLargestPlain = 1e9f;  // more digits would run into the name
        // Poco checks the argument against the specifier and expects a double here, hence the
        // conversion. 2500000000 is shown as 2.50e+09.
        return Poco::format(std::abs(value) < kLargestPlain ? "%.1f" : "%.2e", double{value});
    }
    static float read(const ofxXmlSettings& xml, const std::string& path) {
        return xml.readFloat(path, 0.0f);
    }
};

}  // namespace

Control::Control(std::string displayName, int height)
    : bounds{0, 0, look::kControlWidth, height}, name(std::move(displayName)) {}

std::string Control::valuePath(const std::string& type) const {
    return "controls:" + elementName(type, name) + ":value";
}

void Control::saveValue(ofxXmlSettings& xml, const std::string& type,
                        const std::string& value) const {
    // The caller must already stand inside "controls", since valuePath looks there. The closing
    // popTag returns to that level, so that the next control becomes a sibling and not a child.
    xml.pushNewTag(elementName(type, name));
    xml.addValue("name", name);
    xml.addValue("value", value);
    xml.popTag();
}

void Title::draw(Touch) {
    look::paintTitle(bounds, name);
}

void FpsCounter::draw(Touch) {
    look::paintReadout(bounds, name + Poco::format("%.1f", double{window::current().frameRate()}));
}

Toggle::Toggle(std::string displayName, bool* variable)
    : Control(std::move(displayName)), value(*variable) {}

void Toggle::press(int) {
    value = !value;
}

void Toggle::draw(Touch touch) {
    look::paintToggle(bounds, touch, name, value);
}

void Toggle::load(const ofxXmlSettings& xml) {
    value = xml.readInt(valuePath(kToggleType), 0) != 0;
}

void Toggle::save(ofxXmlSettings& xml) {
    saveValue(xml, kToggleType, std::to_string(value));
}

Button::Button(std::string displayName, bool* variable)
    : Control(std::move(displayName)), flag(*variable) {}

void Button::press(int) {
    // The flag shows that the button is held, while pressed remembers the click until takePress,
    // even if the release comes before the next update.
    flag = true;
    pressed = true;
}

void Button::release() {
    flag = false;
}

void Button::draw(Touch touch) {
    look::paintButton(bounds, touch, name, flag);
}

bool Button::takePress() {
    return std::exchange(pressed, false);
}

template <typename Number>
Slider<Number>::Slider(std::string displayName, Number* variable, Number minimum, Number maximum,
                       float smoothing)
    : Control(std::move(displayName), look::kSliderHeight),
      value(*variable),
      low(minimum),
      high(maximum),
      lag(0.99 * smoothing) {}

template <typename Number>
void Slider<Number>::drag(int x) {
    const Rect track = look::track(bounds);
    // The first and last pixels stand for the two ends, hence the 1 taken off the width. With 256
    // pixels and a range of 0 to 100, offset 51 gives 51 / 255 = 0.2 and a target of 20; a pointer
    // beyond the track gives an end value.
    const double fraction = std::clamp((x - track.x) / (track.width - 1.0), 0.0, 1.0);
    target = SliderKind<Number>::nearest(low + (high - low) * fraction);
}

template <typename Number>
void Slider<Number>::draw(Touch touch) {
    // Only the remaining distance is scaled: from 0 towards 100 with a lag of 0.495, the next
    // value is 100 + (0 - 49.5) = 50.5. The target stays set after arrival and goes on steering
    // the variable until load clears it.
    if (target) value = SliderKind<Number>::nearest(*target + (value * lag - *target * lag));
    const double fraction = std::clamp((value - low) / (high - low), 0.0, 1.0);
    look::paintSlider(bounds, touch, name, SliderKind<Number>::label(value), fraction);
}

template <typename Number>
void Slider<Number>::load(const ofxXmlSettings& xml) {
    // A target left from an earlier drag would pull the loaded value back at the next draw.
    target.reset();
    value = SliderKind<Number>::read(xml, valuePath(SliderKind<Number>::kType));
}

template <typename Number>
void Slider<Number>::save(ofxXmlSettings& xml) {
    // The variable is a frame behind the pointer.
    saveValue(xml, SliderKind<Number>::kType, std::to_string(target.value_or(value)));
}

// The member bodies are visible in this file alone, so other files can link just these two.
// Another number type needs its own SliderKind and a line here.
template class Slider<int>;
template class Slider<float>;

}  // namespace panel
