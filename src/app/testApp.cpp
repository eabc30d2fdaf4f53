#include "app/testApp.h"

#include "toolkit/graphics/Drawing.h"
#include "toolkit/math/Random.h"
#include "toolkit/window/ofAppGlutWindow.h"

void testApp::setup() {
    math::seedRandom();
    graphics::setBackground(0, 0, 0);
    addJellyfish();
}

void testApp::update() {
    for (const auto& jellyfish : jellyfishes) {
        jellyfish->update();
        jellyfish->updateShape(true);
    }
}

void testApp::draw() {
    for (const auto& jellyfish : jellyfishes) jellyfish->draw();
}

void testApp::addJellyfish() {
    const float x = window::current().randomWidth();
    const float y = window::current().randomHeight();
    jellyfishes.push_back(std::make_unique<Jellyfish>(x, y));
}
