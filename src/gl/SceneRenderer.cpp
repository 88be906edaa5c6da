#include "gl/SceneRenderer.h"

#include <algorithm>

#include "gl/Frustum.h"
#include "gl/MeshShaderInputs.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderList.h"

namespace {

// The mesh and depth shaders' inputs come from MeshShaderInputs::Declarations.
//
// Both mesh shaders light their meshes at the corners, leaving the fragments only the shadow
// lookup: fragment shading is what a software renderer spends its frame on. The fog is blended in
// here too, so a fragment only weighs the sun's share by its shadow: what the shadow never takes
// (sky, bounce, glow, fog) and what the sun adds where it reaches.
const char* kCornerLight = R"(
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
struct LitCorner {
    vec3 normal;  // turned toward the camera
    vec3 toCamera;
    float distance;
    vec3 unshadowed;  // the sun's share added where no shadow is looked up
    vec3 sunlit;
    // Where the corner falls in the shadow map, its depth already lowered by the bias.
    vec3 shadowPoint;
};
LitCorner LightCorner(vec4 world) {
    LitCorner corner;
    // Exact for the boxes the world is built from (their face normals stay on their scaled
    // axes) and close enough for stretched round shapes; an inverse per vertex is not worth it
    // on a software renderer, where vertices are shaded on the main thread.
    vec3 normal = normalize(mat3(iModel) * aNormal);
    corner.toCamera = uCameraPosition - world.xyz;
    // Meshes are drawn from both sides: a face turned away from the camera is seen from behind.
    // Every point of a flat face lies on the same side of it, so its corners decide.
    if (dot(normal, corner.toCamera) < 0.0) normal = -normal;
    corner.normal = normal;
    float facing = dot(normal, uToLight);
    float diffuse = max(facing, 0.0);
    // Light from the sky above and a little bounced from the ground below.
    float sky = 0.75 + 0.25 * normal.y;
    vec3 colour = iColor.rgb;
    vec3 unshadowed = mix(colour * uAmbient * sky, colour, iEmission);
    vec3 sunlit = colour * uLightColor * diffuse * (1.0 - iEmission);
    corner.distance = length(corner.toCamera);
    float fog = clamp((corner.distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
#if SHADOW_TAPS > 0
    corner.unshadowed = mix(unshadowed, uFogColor, fog);
    corner.sunlit = sunlit * (1.0 - fog);
    // The light's projection is orthographic: no division is needed.
    vec3 light = (uLightViewProjection * world).xyz * 0.5 + 0.5;
    corner.shadowPoint = vec3(light.xy, light.z - (0.0015 + 0.004 * (1.0 - clamp(facing, 0.0, 1.0))));
#else
    corner.unshadowed = mix(unshadowed + sunlit, uFogColor, fog);
#endif
    return corner;
}
)";

// The opaque meshes: the world is built of boxes whose faces are flat, so the light at a face's
// corners is the light across it. Every value passed on costs a software renderer at each
// triangle and fragment; opaque meshes are opaque, so no alpha is passed.
const char* kFlatVertex = R"(
out vec3 vUnshadowed;
#if SHADOW_TAPS > 0
out vec3 vSunlit;
out vec3 vShadowPoint;
#endif
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    LitCorner corner = LightCorner(world);
    vUnshadowed = corner.unshadowed;
#if SHADOW_TAPS > 0
    vSunlit = corner.sunlit;
    vShadowPoint = corner.shadowPoint;
#endif
    gl_Position = UnlessHidden(uViewProjection * world);
}
)";

const char* kFlatFragment = R"(
in vec3 vUnshadowed;
#if SHADOW_TAPS > 0
in vec3 vSunlit;
in vec3 vShadowPoint;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
#endif
out vec4 fragColor;

#if SHADOW_TAPS > 0
// The map is clamped at its edge, so a tap that falls outside it is counted lit here.
float Tap(vec3 p) {
    if (any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
    return texture(uShadowMap, p);
}

float Lit() {
    vec3 p = vShadowPoint;
    // Nothing beyond the light's far side is in the map to cast on it.
    if (p.z >= 1.0) return 1.0;
#if SHADOW_TAPS == 1
    return Tap(p);
#else
    // Four filtered taps a texel and a half apart: each blends the four texels around it, so the
    // edge is as soft as a three by three grid of taps.
    vec2 step = vec2(uShadowTexel * 1.5);
    return 0.25 * (Tap(p + vec3(-step.x, -step.y, 0.0)) + Tap(p + vec3(step.x, -step.y, 0.0)) +
                   Tap(p + vec3(-step.x, step.y, 0.0)) + Tap(p + vec3(step.x, step.y, 0.0)));
#endif
}
#endif

void main() {
#if SHADOW_TAPS == 0
    fragColor = vec4(vUnshadowed, 1.0);
#else
    // Light bounced off the strip keeps shadows from going black.
    fragColor = vec4(vUnshadowed + vSunlit * mix(0.45, 1.0, Lit()), 1.0);
#endif
}
)";

// The translucent meshes (cloud, glass, ghosts) are round, with a normal of their own at every
// corner, so the light blends smoothly across their faces; the fog's layers cover a third of the
// screen several times over, where per-fragment lighting cost more than the whole opaque world.
// The fragments keep the shadow lookup, at most one filtered tap: a soft edge does not show
// through a see-through surface.
const char* kRoundVertex = R"(
out vec4 vUnshadowed;
#if SHADOW_TAPS > 0
out vec3 vSunlit;
out vec3 vShadowPoint;
#endif
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    LitCorner corner = LightCorner(world);
    // Translucent shapes thin out toward their outline, so a few overlapping spheres read as one
    // soft mass rather than hard shells.
    float alpha = iColor.a;
    vec3 toCamera = corner.toCamera / max(corner.distance, 1e-6);
    if (alpha < 1.0) alpha *= smoothstep(0.0, 0.7, abs(dot(corner.normal, toCamera)));
    vUnshadowed = vec4(corner.unshadowed, alpha);
#if SHADOW_TAPS > 0
    vSunlit = corner.sunlit;
    vShadowPoint = corner.shadowPoint;
#endif
    gl_Position = UnlessHidden(uViewProjection * world);
}
)";

const char* kRoundFragment = R"(
in vec4 vUnshadowed;
#if SHADOW_TAPS > 0
in vec3 vSunlit;
in vec3 vShadowPoint;
uniform sampler2DShadow uShadowMap;

// The map is clamped at its edge, so a tap that falls outside it is counted lit here.
float Lit() {
    vec3 p = vShadowPoint;
    // Nothing beyond the light's far side is in the map to cast on it.
    if (p.z >= 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
    return texture(uShadowMap, p);
}
#endif
out vec4 fragColor;

void main() {
#if SHADOW_TAPS == 0
    fragColor = vUnshadowed;
#else
    // Light bounced off the strip keeps shadows from going black.
    fragColor = vec4(vUnshadowed.rgb + vSunlit * mix(0.45, 1.0, Lit()), vUnshadowed.a);
#endif
}
)";

// A full-screen quad just inside the far plane: drawn after the opaque meshes, the depth test keeps
// it to the pixels nothing covers, so the backdrop costs almost nothing.
const char* kBackdropVertex = R"(
out float vHeight;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1) * 2.0 - 1.0;
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.99999, 1.0);
}
)";

const char* kBackdropFragment = R"(
in float vHeight;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 fragColor;
void main() { fragColor = vec4(mix(uBottom, uTop, smoothstep(0.0, 1.0, vHeight)), 1.0); }
)";

const char* kDepthVertex = R"(
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = UnlessHidden(uLightViewProjection * iModel * vec4(aPosition, 1.0));
}
)";

const char* kDepthFragment = R"(
void main() {}
)";

constexpr MeshKind kAllKinds[] = {MeshKind::Cube, MeshKind::Sphere, MeshKind::Cylinder, MeshKind::Cone,
                                  MeshKind::Quad};
constexpr float kShadowReach = 20.0f;

// Lit shaders per shadow lookup, chosen per frame rather than branched on inside: a software
// rasterizer runs both sides of a branch for its blocks of fragments, so a lookup left in the
// shader costs its texture reads even where the branch skips it.
constexpr const char* kShadowVariants[] = {"#define SHADOW_TAPS 0\n", "#define SHADOW_TAPS 1\n",
                                           "#define SHADOW_TAPS 4\n"};

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

bool SceneRenderer::Initialize(std::string& error) {
    const std::string inputs = MeshShaderInputs::Declarations();
    for (size_t variant = 0; variant < opaqueByShadow_.size(); ++variant) {
        const std::string lookup = kShadowVariants[variant];
        opaqueByShadow_[variant].SetSources(lookup + inputs + kCornerLight + kFlatVertex,
                                            lookup + kFlatFragment);
    }
    for (size_t variant = 0; variant < translucentByShadow_.size(); ++variant) {
        const std::string lookup = kShadowVariants[variant];
        translucentByShadow_[variant].SetSources(lookup + inputs + kCornerLight + kRoundVertex,
                                                 lookup + kRoundFragment);
    }
    if (!depthOnly_.Build((inputs + kDepthVertex).c_str(), kDepthFragment, error)) return false;
    if (!backdrop_.Build(kBackdropVertex, kBackdropFragment, error)) return false;
    glGenVertexArrays(1, &emptyVertexArray_);
    if (!particles_.Initialize(error)) return false;
    if (!edgeSmoothing_.Initialize(error) || !stretch_.Initialize(error)) return false;
    meshes_ = std::make_unique<MeshLibrary>();
    windowHasDepth_ = RenderTarget::WindowHasDepth();
    return true;
}

SceneRenderer::View SceneRenderer::MakeView(const Camera& camera, int width, int height) {
    View view;
    view.position = camera.transform().Position();
    view.fieldOfView = camera.fieldOfView;
    view.aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    view.view = camera.ViewMatrix();
    view.projection = camera.Projection(view.aspect, camera.farClip);
    return view;
}

void SceneRenderer::Render(Scene& scene, int width, int height, const QualityProfile& quality,
                           RenderStats& stats) {
    RenderList& list = scene.renderList();
    const Camera* camera = list.MainCamera();
    const QualityProfile::Size size = quality.SceneSize(width, height);
    const bool offscreen = target_.Configure(
        size.width, size.height,
        quality.smoothEdges || size != QualityProfile::Size{width, height} || !windowHasDepth_);
    stats.sceneWidth = offscreen ? size.width : width;
    stats.sceneHeight = offscreen ? size.height : height;
    target_.Bind(width, height);
    const Color background = camera ? camera->background : Color::FromBytes(20, 22, 30);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) DrawWorld(list, *camera, width, height, quality, stats);
    if (!offscreen) return;
    const StageClock::Scope stretchScope(clock_, FrameStage::Stretch);
    if (quality.smoothEdges) {
        edgeSmoothing_.Draw(target_.ColorTexture(), target_.Width(), target_.Height(), width, height);
    } else {
        stretch_.Draw(target_.ColorTexture(), width, height);
    }
}

// The view keeps the window's shape whatever size the picture is drawn at.
void SceneRenderer::DrawWorld(RenderList& list, const Camera& camera, int width, int height,
                              const QualityProfile& quality, RenderStats& stats) {
    const View view = MakeView(camera, width, height);
    const float drawDistance = camera.DrawDistance();
    // Culled out to where the fog hides everything, not to the far plane.
    const Frustum viewFrustum(camera.Projection(view.aspect, drawDistance) * view.view);
    const Light* light = list.Sun();
    const bool withShadows = quality.shadowMapSize > 0 && light && light->castShadows;
    if (withShadows) {
        shadowMap_.EnsureSize(quality.shadowMapSize);
        shadowMap_.Fit(view.view, view.fieldOfView, view.aspect, camera.nearClip,
                       std::min(drawDistance, kShadowReach), light->transform().Forward());
    }
    const Frustum lightFrustum(shadowMap_.LightViewProjection());
    const Frustum* casterFrustum = withShadows ? &lightFrustum : nullptr;
    {
        const StageClock::Scope prepareScope(clock_, FrameStage::Prepare);
        drawables_.Collect(list, viewFrustum, casterFrustum);
        batches_.Collect(drawables_.Meshes(), viewFrustum, casterFrustum, view.position, drawDistance);
    }
    stats.meshesDrawn += batches_.Drawn();
    stats.meshesCulled += static_cast<int>(list.MeshCount()) - batches_.Drawn();
    lastViewProjection_ = view.projection * view.view;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    ++framesSinceShadows_;
    if (withShadows && ShadowsDue(quality)) {
        const StageClock::Scope shadowScope(clock_, FrameStage::Shadow);
        DrawShadows(shadowMap_, stats);
        shadowMap_.MarkDrawn(batches_);
        framesSinceShadows_ = 0;
        target_.Bind(width, height);
    }
    {
        const StageClock::Scope opaqueScope(clock_, FrameStage::Opaque);
        SetLighting(camera, light, view, withShadows, quality);
        DrawOpaque(stats);
    }
    const StageClock::Scope translucentScope(clock_, FrameStage::Translucent);
    DrawBackdrop(camera, stats);
    DrawTranslucent(stats);
    particles_.Render(list.Emitters(), view.projection * view.view, view.view,
                      {camera.fogColor, camera.fogStart, camera.fogEnd}, stats);
    glDisable(GL_DEPTH_TEST);
}

// A map fitted anew, or one that a caster entered or left (a coin picked up, a new scene), is
// drawn at once; one whose casters only moved waits for the level's refresh, so a hop or a
// spinning coin does not cost a whole pass every frame.
bool SceneRenderer::ShadowsDue(const QualityProfile& quality) const {
    if (!shadowMap_.ShowsCurrentView() || !shadowMap_.HoldsAsManyCasters(batches_)) return true;
    return framesSinceShadows_ >= quality.shadowRefreshFrames && !shadowMap_.ShowsCasters(batches_);
}

void SceneRenderer::DrawShadows(const ShadowMap& shadows, RenderStats& stats) {
    shadowMap_.BeginRender();
    depthOnly_.Use();
    depthOnly_.Set("uLightViewProjection", shadows.LightViewProjection());
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    for (MeshKind kind : kAllKinds) {
        const auto& casters = batches_.Casters(kind);
        CullFarSides(kind);
        DrawMeshes(kind, casters.data(), casters.size(), stats);
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::SetLighting(const Camera& camera, const Light* light, const View& view, bool withShadows,
                                const QualityProfile& quality) {
    const size_t lookup = withShadows ? (quality.softShadows ? 2 : 1) : 0;
    opaque_ = &opaqueByShadow_[lookup].Get();
    translucent_ = &translucentByShadow_[std::min(lookup, translucentByShadow_.size() - 1)].Get();
    for (const GlProgram* program : {translucent_, opaque_}) {
        program->Use();
        program->Set("uViewProjection", view.projection * view.view);
        program->Set("uLightViewProjection", shadowMap_.LightViewProjection());
        program->Set("uCameraPosition", view.position);
        program->Set("uFogColor", Rgb(camera.fogColor));
        program->Set("uFogRange",
                     Vec2(camera.fogStart, camera.fogEnd > camera.fogStart ? camera.fogEnd : 1e9f));
        if (light) {
            program->Set("uToLight", -glm::normalize(light->transform().Forward()));
            program->Set("uLightColor", Rgb(light->color) * light->intensity);
            program->Set("uAmbient", Rgb(light->ambient));
        } else {
            program->Set("uToLight", glm::normalize(Vec3(0.3f, 1.0f, -0.4f)));
            program->Set("uLightColor", Vec3(0.0f));
            program->Set("uAmbient", Vec3(1.0f));
        }
        program->Set("uShadowTexel", 1.0f / static_cast<float>(std::max(shadowMap_.Size(), 1)));
        program->Set("uShadowMap", 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, withShadows ? shadowMap_.DepthTexture() : 0);
}

// The meshes wind their triangles counter-clockwise around outward normals; seen through the
// left-handed view that is clockwise on screen. Closed meshes hide their far side; a quad is a
// single sheet and shows both.
void SceneRenderer::CullFarSides(MeshKind kind) {
    if (kind == MeshKind::Quad) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
}

void SceneRenderer::DrawOpaque(RenderStats& stats) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (MeshKind kind : kAllKinds) {
        const auto& opaque = batches_.Opaque(kind);
        CullFarSides(kind);
        DrawMeshes(kind, opaque.data(), opaque.size(), stats);
    }
    glDisable(GL_CULL_FACE);
}

void SceneRenderer::DrawMeshes(MeshKind kind, const MeshBatches::Instance* instances, size_t count,
                               RenderStats& stats) {
    stats.drawCalls += meshes_->Draw(kind, instances, count);
    stats.trianglesDrawn += meshes_->Triangles(kind, instances, count);
}

void SceneRenderer::DrawBackdrop(const Camera& camera, RenderStats& stats) {
    // Darker overhead, lifting toward the fog colour low on the screen: a little depth for the
    // void around the strip.
    const Vec3 background = Rgb(camera.background);
    backdrop_.Use();
    backdrop_.Set("uTop", background * 0.8f);
    backdrop_.Set("uBottom", glm::mix(background, Rgb(camera.fogColor), 0.5f) * 1.3f);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
    stats.trianglesDrawn += 2;
}

void SceneRenderer::DrawTranslucent(RenderStats& stats) {
    const auto& translucent = batches_.TranslucentFarFirst();
    if (translucent.empty()) return;
    translucent_->Use();
    glEnable(GL_BLEND);
    // The picture stays opaque, so that the stretch copies it as it is.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    // Far to near, one call per run of neighbours that share a mesh kind.
    for (size_t start = 0; start < translucent.size();) {
        size_t end = start;
        run_.clear();
        while (end < translucent.size() && translucent[end].kind == translucent[start].kind) {
            run_.push_back(translucent[end++].instance);
        }
        CullFarSides(translucent[start].kind);
        DrawMeshes(translucent[start].kind, run_.data(), run_.size(), stats);
        start = end;
    }
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}
