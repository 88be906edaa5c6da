#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gl/DeferredProgram.h"
#include "gl/EdgeSmoothing.h"
#include "gl/GlProgram.h"
#include "gl/MeshBatches.h"
#include "gl/MeshLibrary.h"
#include "gl/ParticleRenderer.h"
#include "gl/PictureStretch.h"
#include "gl/QualityProfile.h"
#include "gl/RenderStats.h"
#include "gl/RenderTarget.h"
#include "gl/SceneDrawables.h"
#include "gl/ShadowMap.h"
#include "gl/StageClock.h"

class Camera;
class Light;
class RenderList;
class Scene;

// Draws the 3D world of a scene as its main camera sees it: lit, shadowed, fogged, with the
// particle effects on top, into the window's framebuffer: at the window's size, or at the quality
// level's smaller size stretched to fill it (always off screen and copied over where the window has
// no depth buffer).
class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // False, with the reason in `error`, when the shaders do not build on this GPU.
    bool Initialize(std::string& error);
    void Render(Scene& scene, int width, int height, const QualityProfile& quality, RenderStats& stats);
    // Times the stages of the frames drawn from now on; null stops.
    void SetStageClock(StageClock* clock) { clock_ = clock; }

    // What the last frame drew, for the reference drawings that compare against it.
    const MeshBatches& LastBatches() const { return batches_; }
    const Mat4& LastViewProjection() const { return lastViewProjection_; }

private:
    struct View {
        Mat4 view;
        Mat4 projection;
        Vec3 position;
        float fieldOfView;
        float aspect;
    };

    static View MakeView(const Camera& camera, int width, int height);
    void DrawWorld(RenderList& list, const Camera& camera, int width, int height,
                   const QualityProfile& quality, RenderStats& stats);
    bool ShadowsDue(const QualityProfile& quality) const;
    void DrawShadows(const ShadowMap& shadows, RenderStats& stats);
    static void CullFarSides(MeshKind kind);
    void DrawMeshes(MeshKind kind, const MeshBatches::Instance* instances, size_t count, RenderStats& stats);
    void DrawOpaque(RenderStats& stats);
    void DrawBackdrop(const Camera& camera, RenderStats& stats);
    void DrawTranslucent(RenderStats& stats);
    void SetLighting(const Camera& camera, const Light* light, const View& view, bool withShadows,
                     const QualityProfile& quality);

    // Indexed by the shadow lookup: none, one filtered tap, a soft edge. A soft edge does not
    // show through a see-through surface, so translucent meshes take one tap at most. Each is
    // compiled when a frame first draws with it.
    std::array<DeferredProgram, 3> opaqueByShadow_;
    std::array<DeferredProgram, 2> translucentByShadow_;
    const GlProgram* opaque_ = nullptr;
    const GlProgram* translucent_ = nullptr;
    GlProgram depthOnly_;
    GlProgram backdrop_;
    GLuint emptyVertexArray_ = 0;
    std::unique_ptr<MeshLibrary> meshes_;
    ParticleRenderer particles_;
    SceneDrawables drawables_;
    MeshBatches batches_;
    ShadowMap shadowMap_;
    RenderTarget target_;
    EdgeSmoothing edgeSmoothing_;
    PictureStretch stretch_;
    std::vector<MeshBatches::Instance> run_;
    StageClock* clock_ = nullptr;
    Mat4 lastViewProjection_{1.0f};
    int framesSinceShadows_ = 0;
    bool windowHasDepth_ = true;
};
