#pragma once

#include <vector>

class Frustum;
class MeshRenderer;
class RenderList;

// The meshes of a scene that one frame must test against its view and its light: those its
// render list files where the two frusta reach, a few hundred of the scene's many thousands.
// Every mesh that either frustum may contain is among them.
class SceneDrawables {
public:
    void Collect(RenderList& list, const Frustum& view, const Frustum* light);

    const std::vector<const MeshRenderer*>& Meshes() const { return meshes_; }

private:
    std::vector<const MeshRenderer*> meshes_;
};
