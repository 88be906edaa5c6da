/*
 * Reads the window's back buffer, turns it upright, drops its alpha and encodes it as PNG in
 * memory. The file is written only once encoding has succeeded, so a failed encode never touches
 * the path.
 */
#include "gl/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "gl/GlApi.h"
#include "platform/system/RegularFile.h"

bool Screenshot::Save(const std::string& path, int width, int height, std::string& error) {
    const size_t columns = static_cast<size_t>(width);
    const size_t rows = static_cast<size_t>(height);
    // RGBA is the one layout OpenGL ES (and so WebGL 2) is sure to read back.
    std::vector<unsigned char> rgba(columns * rows * 4);
    // Framebuffer 0 is the window's. Its back buffer is undefined after a swap, so the frame must
    // be read before that.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL rows run bottom-up, PNG rows top-down; the picture is saved opaque, without alpha.
    const size_t stride = columns * 3;
    std::vector<unsigned char> flipped(stride * rows);
    for (size_t row = 0; row < rows; ++row) {
        // With 3 rows, PNG row 0 takes GL row 2, and PNG row 2 takes GL row 0.
        const unsigned char* from = rgba.data() + (rows - 1 - row) * columns * 4;
        unsigned char* to = flipped.data() + row * stride;
        for (size_t column = 0; column < columns; ++column)
            std::copy_n(from + column * 4, 3, to + column * 3);
    }
    std::string png;
    // The encoder hands its output to this callback, perhaps in pieces, so each is appended to the
    // string passed as context.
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
    // Counting restarts at 1 on each call, so a gap in the numbering is filled first.
    for (int number = 1;; ++number) {
        std::string name = "fogstep-" + std::to_string(number) + ".png";
        if (!std::filesystem::exists(name)) return name;
    }
}
