#include "model/Jellyfish.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/Bezier.h"
#include "toolkit/graphics/Drawing.h"
#include "toolkit/io/Log.h"
#include "toolkit/math/Random.h"

namespace {

constexpr float kFullTurn = 360.0f;    // degrees
constexpr float kFullStroke = 100.0f;  // percent
constexpr std::size_t kCurvePoints = 4;

// Into 0..360, where both ends stay as they are.
float wrapDegrees(double degrees) {
    if (degrees > kFullTurn) degrees -= kFullTurn * std::floor(degrees / kFullTurn);
    if (degrees < 0.0) degrees += kFullTurn * std::ceil(degrees / -kFullTurn);
    return static_cast<float>(degrees);
}

// Percent to percent: slow at both ends of the stroke, and at rest beyond them.
float easeCosine(float phase) {
    const double angle = std::clamp(phase, 0.0f, kFullStroke) * math::kPi / kFullStroke;
    return static_cast<float>((std::cos(angle) - 1.0) * (-kFullStroke / 2));
}

// From `from` at t = 0 to `to` at t = 1, dipping below `from` before it shoots up.
float easeInBack(float from, float to, double t) {
    constexpr float kOvershoot = 1.70158f;
    return static_cast<float>(from + (to - from) * t * t * ((kOvershoot + 1.0f) * t - kOvershoot));
}

}  // namespace

Jellyfish::Jellyfish(float x, float y) {
    constexpr float kSpeed = 1.5f;   // pixels per update
    constexpr float kSize = 100.0f;  // pixels per unit of the outline file
    constexpr int kTentacleCount = 5;

    velocity = ofxVec2f(kSpeed, 0.0f);
    setHeading(math::random(0.0f, kFullTurn));
    position = ofxPoint2f(x, y);
    setSize(kSize);
    setColor(255, 255, 255, 127);
    phase = 0.0f;
    phaseStep = velocity.length();  // for a few headings one float step away from kSpeed
    loadShape("Jellyfish.xml");
    createTentacles(kTentacleCount);
}

void Jellyfish::loadShape(std::string fileName) {
    startShape.clear();
    endShape.clear();
    if (!xml.loadFile(fileName)) {
        std::printf("Error loading Jellyfish XML file: %s\n", fileName.c_str());
        return;
    }

    // A failed push is reported, and the search goes on in the last element that was found.
    const auto path = {"Object", "Shapes", "Head", "Start"};
    for (const char* tag : path) xml.pushTag(tag);
    startShape = readOutline();
    xml.popTag();
    xml.pushTag("End");
    endShape = readOutline();
    for (std::size_t i = 0; i < path.size(); ++i) xml.popTag();

    if (endShape.size() < startShape.size()) {
        io::logWarning(fileName + ": End has fewer points (" + std::to_string(endShape.size()) +
                       ") than Start (" + std::to_string(startShape.size()) +
                       "); those without a partner stay at their start");
    }
    printOutlines();
    updateShape(true);
}

Jellyfish::Outline Jellyfish::readOutline() const {
    Outline outline;
    const int count = xml.countTags("Point");
    for (int i = 0; i < count; ++i) {
        const float y = xml.readFloat("Point:y", 0.0f, i);
        const float x = xml.readFloat("Point:x", 0.0f, i);
        outline.emplace_back(x, y);
    }
    return outline;
}

void Jellyfish::printOutlines() const {
    const int pairs = static_cast<int>(std::min(startShape.size(), endShape.size()));
    for (int i = 0; i < pairs; ++i) {
        const ofxPoint2f& start = startShape[i];
        const ofxPoint2f& end = endShape[i];
        std::printf("start[%d] x:%f, y:%f\n", i, start.x, start.y);
        std::printf("  end[%d] x:%f, y:%f\n", i, end.x, end.y);
        std::printf(" diff[%d] x:%f, y:%f\n", i, double{start.x} - end.x, double{start.y} - end.y);
    }
}

void Jellyfish::createTentacles(int count) {
    constexpr float kTentacleLength = 300.0f;  // pixels
    constexpr int kSegmentCount = 30;
    for (int i = 0; i < count; ++i) {
        auto tentacle = std::make_unique<Tentacle>(kTentacleLength, kSegmentCount);
        tentacle->setRoot(position);
        tentacle->setAngle(heading);
        tentacles.push_back(std::move(tentacle));
    }
}

void Jellyfish::update() {
    swim();
    hangTentacles();
}

void Jellyfish::swim() {
    constexpr double kCreepShare = 0.17;  // of the full speed, at the start of a stroke
    const float speed = velocity.length();
    const auto creep = static_cast<float>(speed * kCreepShare);
    displacement = velocity.normalized();
    displacement *= easeInBack(creep, speed, double{phase} / kFullStroke);
    position += displacement;
}

// The middle tentacle hangs from the outline's last point, the others evenly to both sides of it.
void Jellyfish::hangTentacles() {
    constexpr float kOutermost = 0.7f;  // of the way along the underside
    const int count = static_cast<int>(tentacles.size());
    const auto spread = static_cast<float>(kOutermost / std::floor(count * 0.5));
    for (int i = 0; i < count; ++i) {
        const int fromMiddle = i - count / 2;
        ofPoint onBell = pointOnUnderside(std::abs(fromMiddle) * spread);
        if (fromMiddle < 0) onBell.x = -onBell.x;
        onBell.rotate(bellAngle());
        tentacles[i]->setRoot(position + onBell);
        tentacles[i]->update();
    }
}

// The underside is the outline's last curve, walked backwards. Without one, all is at the centre.
ofPoint Jellyfish::pointOnUnderside(float t) const {
    if (shape.size() < kCurvePoints) return {};
    const auto backwards = shape.rbegin();
    return bezierPoint(backwards[0], backwards[1], backwards[2], backwards[3], t);
}

// Turns the bell's -y axis onto the heading.
float Jellyfish::bellAngle() const {
    return 90.0f + heading;
}

void Jellyfish::updateShape(bool eased) {
    morph(eased ? easeCosine(phase) : phase);
    advancePhase();
}

void Jellyfish::morph(float percent) {
    shape = startShape;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (i < endShape.size()) shape[i] += (endShape[i] - startShape[i]) * percent / kFullStroke;
        shape[i] *= size;
    }
}

void Jellyfish::advancePhase() {
    constexpr double kTurningPhase = 105.0;  // percent: the bell lingers at the end of a stroke
    // Compared before it is rounded: the float may fall back onto the threshold.
    const double sum = double{phase} + phaseStep;
    phase = static_cast<float>(sum);
    if ((sum > kTurningPhase && phaseStep > 0.0f) || (phase < 0.0f && phaseStep < 0.0f)) {
        phaseStep = -phaseStep;
    }
}

void Jellyfish::draw() const {
    for (const auto& tentacle : tentacles) tentacle->draw();

    graphics::pushMatrix();
    graphics::translate(position.x, position.y);
    graphics::rotate(bellAngle());
    graphics::setAlphaBlending(true);
    drawBell();
    graphics::setAlphaBlending(false);
    graphics::popMatrix();
}

void Jellyfish::drawBell() const {
    graphics::setFill(true);
    if (shape.size() < kCurvePoints || shape.size() % 3 != 1) {
        std::puts("Something is wrong!!! Not enough points to draw the shape");
        return;
    }
    graphics::setColor(colorR, colorG, colorB, colorA);
    traceOutline();
    graphics::setColor(255, 255, 255, 255);
    graphics::setFill(false);
    traceOutline();
}

// Down the stored half, and back up its mirror image.
void Jellyfish::traceOutline() const {
    const Outline& p = shape;
    const int count = static_cast<int>(p.size());
    graphics::beginShape();
    graphics::vertex(p[0].x, p[0].y);
    for (int i = 1; i < count; i += 3) {
        graphics::bezierVertex(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, p[i + 2].x, p[i + 2].y);
    }
    for (int i = count - 2; i > 0; i -= 3) {
        graphics::bezierVertex(-p[i].x, p[i].y, -p[i - 1].x, p[i - 1].y, -p[i - 2].x, p[i - 2].y);
    }
    graphics::endShape(true);
}

void Jellyfish::setHeading(float degrees) {
    heading = wrapDegrees(degrees);
    velocity = ofxVec2f(velocity.length(), 0.0f);
    velocity.rotate(heading);
}

void Jellyfish::turn(float degrees) {
    ofxVec2f turned = velocity;
    turned.rotate(degrees);
    heading = wrapDegrees(double{heading} + degrees);
    setVelocity(turned);
}

void Jellyfish::setColor(int red, int green, int blue, int alpha) {
    colorR = red;
    colorG = green;
    colorB = blue;
    colorA = alpha;
}

void Jellyfish::setPosition(ofxPoint2f point) {
    position = point;
    for (const auto& tentacle : tentacles) tentacle->setRoot(position);
}
