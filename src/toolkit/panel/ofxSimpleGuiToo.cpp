/*
 * Stacks the controls in one column, passes the window's events to them and keeps their values in
 * an XML file. A press chooses the control that receives the drags, a release goes to whatever
 * lies under the pointer, and the update event carries out the writes that the two file buttons
 * asked for. The first page holds the header and the second the settings; the second alone goes
 * through the controls' own load and save, while the panel's options are handled separately.
 * Drawing also matters to the values, because sliders move their variables then.
 */
#include "toolkit/panel/ofxSimpleGuiToo.h"

#include <Poco/Delegate.h>

#include <cstdio>

using namespace panel;

namespace {

constexpr int kSettingsPage = 1;

}  // namespace

ofxSimpleGuiToo::~ofxSimpleGuiToo() {
    // The events outlive the panel, and a delegate left behind would call into a destroyed object.
    listen(false);
}

// Puts a new control at the foot of the current page, which is the foot of the panel.
template <typename Kind, typename... Arguments>
Kind& ofxSimpleGuiToo::add(Arguments&&... arguments) {
    if (pages.empty()) setup();
    auto control = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
    Kind& added = *control;
    added.bounds.x = bounds.x + look::kGap;
    // The panel's bottom edge already includes a gap. From y = 10 and height 6, the first control
    // lands at 16; a row of 28 raises the height to 40, so the next lands at 50.
    added.bounds.y = bounds.bottom();
    bounds.height += added.bounds.height + look::kGap;
    // The vector may move its pointers as it grows, but the control itself stays put, so the
    // returned reference and the mouse pointers remain valid.
    pages[currentPage].push_back(std::move(control));
    return added;
}

Control& ofxSimpleGuiToo::addSlider(const std::string& name, int* value, int minimum, int maximum) {
    // Whole numbers would stall under smoothing: with a lag of 0.9, a step from 96 towards 100
    // gives 96.4, which rounds back to 96.
    return add<Slider<int>>(name, value, minimum, maximum, 0.0f);
}

Control& ofxSimpleGuiToo::addSlider(const std::string& name, float* value, float minimum,
                                    float maximum, float smoothing) {
    return add<Slider<float>>(name, value, minimum, maximum, smoothing);
}

Control& ofxSimpleGuiToo::addToggle(const std::string& name, bool* value) {
    return add<Toggle>(name, value);
}

void ofxSimpleGuiToo::setup() {
    bounds = {look::kMargin, look::kMargin, look::kControlWidth + 2 * look::kGap, look::kGap};
    // Must come before the first add, which would otherwise find no pages and call setup again.
    // The header's controls go to page 0, and currentPage changes after them.
    pages.resize(kSettingsPage + 1);
    add<Toggle>("Auto Save", &doAutoSave);
    saveButton = &add<Button>("Save Settings", &saveRequested);
    backupButton = &add<Button>("Backup XML", &backupRequested);
    add<FpsCounter>();
    currentPage = kSettingsPage;
    add<Title>("1: Settings");
    // Comes last because listening starts here, and onUpdate uses both button pointers unchecked.
    setShown(true);
}

void ofxSimpleGuiToo::loadFromXML(const std::string& name) {
    std::printf("ofxSimpleGuiToo::loadFromXML( %s )\n", name.c_str());
    // Kept even if the load fails, so that later writes still go to this name.
    fileName = name;
    if (!xml.loadFile(fileName)) {
        std::printf("Error loading XMLFile: %s\n", fileName.c_str());
        return;
    }
    // The file's currentPage is passed over: any number in it stands for the one page there is.
    doDraw = xml.readInt("options:doDraw", 1) != 0;
    doAutoSave = xml.readInt("options:doAutoSave", 0) != 0;
    // At least one control must have been added before a file is loaded, or at() throws
    // std::out_of_range.
    for (const auto& control : pages.at(kSettingsPage)) control->load(xml);
    // Called directly because setShown would see no change in doDraw and return, and on a change
    // it could also write the file just read.
    listen(doDraw);
}

void ofxSimpleGuiToo::saveToXML(const std::string& name, bool withBackup) {
    saveRequested = false;
    // The same object held the loaded document, whose elements would otherwise remain beside the
    // new ones.
    xml.clear();
    xml.pushNewTag("options");
    xml.addValue("doDraw", std::to_string(doDraw));
    xml.addValue("doAutoSave", std::to_string(doAutoSave));
    xml.addValue("currentPage", std::to_string(currentPage));
    xml.popTag();
    xml.pushNewTag("controls");
    for (const auto& control : pages.at(kSettingsPage)) control->save(xml);
    xml.popTag();

    xml.saveFile(name);
    if (withBackup) xml.saveFile(name + ".bak");
    std::printf("ofxSimpleGuiToo::saveToXML( %s )\n", name.c_str());
}

void ofxSimpleGuiToo::autoSave() {
    if (doAutoSave) saveToXML(fileName, backupRequested);
}

void ofxSimpleGuiToo::setShown(bool shown) {
    if (shown == doDraw) return;
    doDraw = shown;
    listen(doDraw);
    autoSave();
}

void ofxSimpleGuiToo::listen(bool on) {
    const auto connect = [&](auto& event, auto handler) {
        // Poco matches delegates by object and method, so a newly made one removes its earlier
        // equal.
        event -= Poco::delegate(this, handler);  // so that it is never there twice
        if (on) event += Poco::delegate(this, handler);
    };
    window::Events& events = window::events();
    connect(events.update, &ofxSimpleGuiToo::onUpdate);
    connect(events.mouseMoved, &ofxSimpleGuiToo::onMove);
    connect(events.mousePressed, &ofxSimpleGuiToo::onPress);
    connect(events.mouseDragged, &ofxSimpleGuiToo::onDrag);
    connect(events.mouseReleased, &ofxSimpleGuiToo::onRelease);
    hovered = pressed = nullptr;  // what the mouse does while the panel is hidden goes unseen
}

void ofxSimpleGuiToo::draw() {
    if (!doDraw) return;
    look::paintBackdrop(bounds);
    for (const Page& page : pages) {
        for (const auto& control : page) control->draw(touchOf(*control));
    }
    look::paintBorder(bounds);
}

Control* ofxSimpleGuiToo::controlAt(const window::Mouse& mouse) const {
    for (const Page& page : pages) {
        for (const auto& control : page) {
            // Stacking keeps controls from overlapping, so the first hit is the only one. The gaps
            // between them give null.
            if (control->bounds.contains(mouse.x, mouse.y)) return control.get();
        }
    }
    return nullptr;
}

Touch ofxSimpleGuiToo::touchOf(const Control& control) const {
    // Tested first, because a press makes the same control hovered as well.
    if (&control == pressed) return Touch::Pressed;
    return &control == hovered ? Touch::Hovered : Touch::Idle;
}

void ofxSimpleGuiToo::onUpdate() {
    // A quick click has withdrawn its request by now, but the press still earns its write.
    const bool save = saveButton->takePress();
    // takePress stands on the left so that it runs, and clears the remembered press, whatever the
    // flag says.
    const bool backup = backupButton->takePress() || backupRequested;
    if (save || backup) saveToXML(fileName, backup);
}

void ofxSimpleGuiToo::onMove(const window::Mouse& mouse) {
    hovered = controlAt(mouse);
}

void ofxSimpleGuiToo::onPress(const window::Mouse& mouse) {
    hovered = pressed = controlAt(mouse);
    if (pressed) pressed->press(mouse.x);
}

void ofxSimpleGuiToo::onDrag(const window::Mouse& mouse) {
    if (pressed) pressed->drag(mouse.x);
}

void ofxSimpleGuiToo::onRelease(const window::Mouse& mouse) {
    pressed = nullptr;
    hovered = controlAt(mouse);
    // Comes before autoSave, so that a backup button released under the pointer has dropped its
    // request and this write makes no backup. Saving here gives one write for a whole drag.
    if (hovered) hovered->release();
    autoSave();
}
