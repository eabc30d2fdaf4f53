// The settings panel: a column of controls, each bound to a variable that must outlive its use,
// and the file that keeps their values. While it is hidden it draws nothing and takes no input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/io/ofxXmlSettings.h"
#include "toolkit/panel/Controls.h"
#include "toolkit/window/Events.h"

class ofxSimpleGuiToo {
public:
    ofxSimpleGuiToo() = default;
    ~ofxSimpleGuiToo();

    // The first control to be added sets the panel up and shows it.
    panel::Control& addSlider(const std::string& name, int* value, int minimum, int maximum);
    panel::Control& addSlider(const std::string& name, float* value, float minimum, float maximum,
                              float smoothing);
    panel::Control& addToggle(const std::string& name, bool* value);

    // Later writes go to the same file. One that cannot be read changes nothing else.
    void loadFromXML(const std::string& name);

    void setShown(bool shown);
    void toggleShown() { setShown(!doDraw); }
    bool isShown() const { return doDraw; }

    // When shown, leaves light grey as the current colour.
    void draw();

private:
    using Page = std::vector<std::unique_ptr<panel::Control>>;

    void setup();
    void listen(bool on);
    template <typename Kind, typename... Arguments>
    Kind& add(Arguments&&... arguments);
    panel::Control* controlAt(const window::Mouse& mouse) const;
    panel::Touch touchOf(const panel::Control& control) const;
    void saveToXML(const std::string& name, bool withBackup);
    void autoSave();

    void onUpdate();
    void onMove(const window::Mouse& mouse);
    void onPress(const window::Mouse& mouse);
    void onDrag(const window::Mouse& mouse);
    void onRelease(const window::Mouse& mouse);

    bool doDraw = false;
    bool doAutoSave = false;
    int currentPage = 0;
    std::vector<Page> pages;  // the header, and the one page of settings below it
    panel::Rect bounds;
    panel::Control* hovered = nullptr;
    panel::Control* pressed = nullptr;

    ofxXmlSettings xml;
    std::string fileName = "ofxSimpleGuiToo.xml";
    bool saveRequested = false;  // lights its button; the press itself earns the write
    bool backupRequested = false;
    panel::Button* saveButton = nullptr;
    panel::Button* backupButton = nullptr;
};
