#pragma once

#include <string>

// Saves what the window's framebuffer shows as a PNG file.
class Screenshot {
public:
    // False, with the reason in `error`, when the file cannot be written.
    static bool Save(const std::string& path, int width, int height, std::string& error);
    // A free name in the working directory for a screenshot taken with F12.
    static std::string NextFreeName();
};
