// Outline files for tests.
#pragma once

#include <string>
#include <vector>

using PointTexts = std::vector<std::pair<std::string, std::string>>;

// Builds the XML of an outline file from the inside out: points into a Start and an End outline,
// those into Head, Shapes and Object. Coordinates are texts, so a test can also write one that is
// no number.
inline const PointTexts kStart{{"0", "-1"}, {"0.5", "-1"}, {"0.75", "-0.25"}, {"0", "0"}};
inline const PointTexts kEnd{{"0", "-0.75"}, {"0.5", "-0.75"}, {"0.625", "-0.125"}, {"0", "0"}};

inline std::string element(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

inline std::string outline(const std::string& name, const PointTexts& points) {
    std::string content;
    for (const auto& [x, y] : points)
        content += element("Point", element("x", x) + element("y", y));
    return element(name, content);
}

// Takes the content of Head as it stands, so a test can leave out an outline.
inline std::string outlineFileAround(const std::string& head) {
    return element("Object", element("Shapes", element("Head", head)));
}

inline std::string outlineFile(const PointTexts& start = kStart, const PointTexts& end = kEnd) {
    return outlineFileAround(outline("Start", start) + outline("End", end));
}
