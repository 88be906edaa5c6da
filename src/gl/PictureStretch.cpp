#include "gl/PictureStretch.h"

namespace {

// The picture is opaque, so it is copied as it is: a software rasterizer copies and stretches a
// plain texture read into a window without depth buffer through a fast path of its own.
const char* kFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
    fragColor = texture(uPicture, vUv);
}
)";

}  // namespace

bool PictureStretch::Initialize(std::string& error) {
    return pass_.Initialize(kFragment, error);
}

void PictureStretch::Draw(GLuint picture, int windowWidth, int windowHeight) const {
    pass_.Begin(picture, windowWidth, windowHeight);
    pass_.Draw();
}
