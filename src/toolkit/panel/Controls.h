// What the panel's controls do with the mouse, with their variables and with the settings file.
#pragma once

#include <optional>
#include <string>

#include "toolkit/io/ofxXmlSettings.h"
#include "toolkit/panel/Look.h"

namespace panel {

class Control {
public:
    explicit Control(std::string displayName, int height = look::kRowHeight);
    virtual ~Control() = default;

    virtual void press(int /*x*/) {}
    // Only the control that was pressed is dragged, wherever the pointer goes.
    virtual void drag(int /*x*/) {}
    // The mouse was released over this control, wherever it was pressed.
    virtual void release() {}
    virtual void draw(Touch touch) = 0;

    // Reads from the top of the document.
    virtual void load(const ofxXmlSettings& /*xml*/) {}
    // Appends to the current element.
    virtual void save(ofxXmlSettings& /*xml*/) {}

    Rect bounds;

protected:
    std::string valuePath(const std::string& type) const;
    void saveValue(ofxXmlSettings& xml, const std::string& type, const std::string& value) const;

    std::string name;
};

class Title : public Control {
public:
    using Control::Control;
    void draw(Touch touch) override;
};

class FpsCounter : public Control {
public:
    FpsCounter() : Control("FPS: ") {}
    void draw(Touch touch) override;
};

class Toggle : public Control {
public:
    Toggle(std::string displayName, bool* variable);

    void press(int x) override;
    void draw(Touch touch) override;
    void load(const ofxXmlSettings& xml) override;
    void save(ofxXmlSettings& xml) override;

private:
    bool& value;
};

// A press sets its flag, and only a release over the button clears it.
class Button : public Control {
public:
    Button(std::string displayName, bool* variable);

    void press(int x) override;
    void release() override;
    void draw(Touch touch) override;

    // Whether it was pressed since the last call, however briefly.
    bool takePress();

private:
    bool& flag;
    bool pressed = false;
};

// For int and float. A loaded value may lie outside the range, until the slider is touched.
template <typename Number>
class Slider : public Control {
public:
    // Smoothing runs from 0, where the variable follows at the next frame, to 1.
    Slider(std::string displayName, Number* variable, Number minimum, Number maximum,
           float smoothing);

    void press(int x) override { drag(x); }
    void drag(int x) override;
    void draw(Touch touch) override;
    void load(const ofxXmlSettings& xml) override;
    void save(ofxXmlSettings& xml) override;

private:
    Number& value;
    double low, high;
    double lag;                    // the share of the way to the target that a frame leaves
    std::optional<Number> target;  // where the pointer left the slider
};

}  // namespace panel
