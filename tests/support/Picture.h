// Pixels to look at in a test.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

struct Area {
    int x, y, width, height;

    bool operator==(const Area& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<int> pixels;  // 0xRRGGBB, top row first

    // Empty unless the file holds a whole 24-bit PNG.
    static Picture load(const std::string& path);

    // `colorAt` takes x and y.
    template <typename ColorAt>
    static Picture of(int width, int height, ColorAt colorAt) {
        Picture picture{width, height, {}};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) picture.pixels.push_back(colorAt(x, y));
        }
        return picture;
    }

    int at(int x, int y) const { return pixels.at(y * width + x); }
    long count(int color) const { return std::count(pixels.begin(), pixels.end(), color); }
    Picture part(Area area) const {
        return of(area.width, area.height,
                  [&](int x, int y) { return at(area.x + x, area.y + y); });
    }

    bool operator==(const Picture& other) const {
        return width == other.width && pixels == other.pixels;
    }
};
