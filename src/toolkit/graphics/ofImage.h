// A colour picture that is grabbed from the window and saved to a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ofImage {
public:
    // Takes the frame as far as it has been drawn.
    void grabScreen(int x, int y, int newWidth, int newHeight);
    // Into the data folder, in the format of the picture that it replaces or else in that of the
    // name's extension. A failure logs one error line.
    void saveImage(const std::string& name) const;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // red, green and blue in packed rows, the top row first
};
