#pragma once

#include <string>
#include <vector>

// A PNG read back as 8-bit RGB rows from the top, for tests that look at what was drawn. An
// unreadable file reads as an empty picture (no pixels, width and height 0).
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;

    static RgbPicture Load(const std::string& file);
    const unsigned char* At(int x, int y) const { return pixels.data() + (y * width + x) * 3; }
};
