#include "gl/FramePainter.h"

#include "gl/GlApi.h"
#include "gl/QualityProfile.h"
#include "gl/SceneRenderer.h"
#include "gl/UiRenderer.h"
#include "platform/object/Scene.h"

FramePainter::FramePainter()
    : sceneRenderer_(std::make_unique<SceneRenderer>()), uiRenderer_(std::make_unique<UiRenderer>()) {}

FramePainter::~FramePainter() = default;

bool FramePainter::Initialize(const std::string& fontFile, std::string& error, std::string& fontWarning) {
    if (!sceneRenderer_->Initialize(error) || !uiRenderer_->Initialize(fontFile, error, fontWarning)) {
        error = "the renderer could not start: " + error;
        return false;
    }
    return true;
}

void FramePainter::Paint(Scene* scene, int width, int height, int qualityLevel, bool showStats,
                         double frameSeconds) {
    stats_.Reset();
    if (scene) {
        sceneRenderer_->Render(*scene, width, height, QualityProfile::ForLevel(qualityLevel), stats_);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    uiRenderer_->Begin(width, height);
    if (scene) uiRenderer_->AddScene(*scene);
    if (showStats) {
        statsOverlay_.Record(frameSeconds, stats_, scene ? scene->ObjectCount() : 0);
        statsOverlay_.Draw(*uiRenderer_, height);
    }
    uiRenderer_->Finish(stats_);
}
