#include "gl/PictureStretch.h"

namespace {

const char* kFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uPicture, vUv).rgb, 1.0);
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
