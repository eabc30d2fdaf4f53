// The application: the jellyfish on screen.
#pragma once

#include <memory>
#include <vector>

#include "model/Jellyfish.h"
#include "toolkit/window/ofBaseApp.h"

class testApp : public ofBaseApp {
public:
    void setup() override;
    void update() override;
    void draw() override;

    std::vector<std::unique_ptr<Jellyfish>> jellyfishes;  // oldest first, and drawn lowest

private:
    void addJellyfish();
};
