/*
 * Scales by size first, then shifts by offset, then applies the object's transform.
 */
#include "platform/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"

Mat4 MeshRenderer::WorldMatrix() const {
    Mat4 local = glm::scale(glm::translate(Mat4(1.0f), offset), size);
    return transform().LocalToWorld() * local;
}
