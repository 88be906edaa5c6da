#include "gl/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "gl/GlApi.h"
#include "platform/system/RegularFile.h"

bool Screenshot::Save(const std::string& path, int width, int height, std::string& error) {
    const size_t stride = static_cast<size_t>(width) * 3;
    std::vector<unsigned char> pixels(stride * static_cast<size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom-up; PNG rows top-down.
    std::vector<unsigned char> flipped(pixels.size());
    for (int row = 0; row < height; ++row) {
        std::copy_n(
            pixels.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(height - 1 - row)),
            stride, flipped.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(row)));
    }
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 3, flipped.data(), static_cast<int>(stride))) {
        error = "the screenshot could not be encoded for " + path;
        return false;
    }
    if (!RegularFile::Write(path, png, error)) {
        error = "the screenshot could not be written: " + error;
        return false;
    }
    return true;
}

std::string Screenshot::NextFreeName() {
    for (int number = 1;; ++number) {
        std::string name = "fogstep-" + std::to_string(number) + ".png";
        if (!std::filesystem::exists(name)) return name;
    }
}
