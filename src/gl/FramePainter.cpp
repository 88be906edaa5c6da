/*
 * Composes each frame from the 3D scene and the UI over it, with shared statistics and a stage
 * clock running through both. It also offers two benchmark drawings, a bare clear and the flat
 * reference, the latter fed from what the scene renderer last drew.
 */
#include "gl/FramePainter.h"

#include "gl/GlApi.h"
#include "gl/QualityProfile.h"
#include "gl/SceneRenderer.h"
#include "gl/UiRenderer.h"
#include "platform/object/Scene.h"

FramePainter::FramePainter()
    : sceneRenderer_(std::make_unique<SceneRenderer>()), uiRenderer_(std::make_unique<UiRenderer>()) {}

// Defined here, where both renderer types are complete, as deleting them through unique_ptr
// requires.
FramePainter::~FramePainter() = default;

bool FramePainter::Initialize(const std::string& fontFile, std::string& error, std::string& fontWarning,
                              Measures measures) {
    // The chain stops at the first failure, so the message carries that step's reason.
    if (!sceneRenderer_->Initialize(error) || !uiRenderer_->Initialize(fontFile, error, fontWarning) ||
        (measures.flatReference && !flatReference_.Initialize(error))) {
        error = "the renderer could not start: " + error;
        return false;
    }
    clock_.Initialize(measures.stages, measures.finishEachStage);
    sceneRenderer_->SetStageClock(&clock_);
    return true;
}

void FramePainter::Paint(Scene* scene, int width, int height, int qualityLevel, bool showStats,
                         double frameSeconds) {
    stats_.Reset();
    clock_.BeginFrame();
    if (scene) {
        sceneRenderer_->Render(*scene, width, height, QualityProfile::ForLevel(qualityLevel), stats_);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    {
        // The inner block ends the UI stage's scope before EndFrame closes the frame.
        const StageClock::Scope uiScope(&clock_, FrameStage::Ui);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        uiRenderer_->Begin(width, height);
        if (scene) uiRenderer_->AddScene(*scene);
        if (showStats) {
            // The overlay takes stats_ after the scene has been rendered but before Finish
            // receives it.
            statsOverlay_.Record(frameSeconds, stats_, scene ? scene->ObjectCount() : 0);
            statsOverlay_.Draw(*uiRenderer_, height, clock_.Split());
        }
        uiRenderer_->Finish(stats_);
    }
    clock_.EndFrame(stats_.trianglesDrawn);
}

void FramePainter::PaintClearOnly(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.08f, 0.09f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Call after a Paint that had a scene, and before PaintFlatReference, so that triangles and camera
// come from the same frame. Initialize must have been asked for flatReference.
void FramePainter::GatherFlatReference() {
    flatReference_.Gather(sceneRenderer_->LastBatches());
}

long long FramePainter::PaintFlatReference(int width, int height) {
    return flatReference_.Draw(sceneRenderer_->LastViewProjection(), width, height);
}
