/*
 * Decodes an image file into RGB bytes with stb_image, whose implementation is compiled here with
 * internal linkage.
 */
#include "support/RgbPicture.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>
#pragma GCC diagnostic pop

RgbPicture RgbPicture::Load(const std::string& file) {
    RgbPicture picture;
    int channels = 0;
    // The final 3 asks for three channels whatever the file holds, which At relies on.
    unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3);
    if (data == nullptr) return RgbPicture{};
    // Copied because stb_image owns the buffer, which is freed next.
    picture.pixels.assign(data, data + static_cast<size_t>(picture.width) * picture.height * 3);
    stbi_image_free(data);
    return picture;
}
