/*
 * Gathers a frame's candidate meshes by handing the render list the world bounds of one or two
 * frusta.
 */
#include "gl/SceneDrawables.h"

#include "gl/Frustum.h"
#include "platform/render/RenderList.h"

void SceneDrawables::Collect(RenderList& list, const Frustum& view, const Frustum* light) {
    meshes_.clear();
    std::vector<Bounds> areas{view.WorldBounds()};
    if (light) areas.push_back(light->WorldBounds());
    list.MeshesOver(areas, meshes_);
}
