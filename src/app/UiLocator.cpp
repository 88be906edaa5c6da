#include "app/UiLocator.h"

#include "platform/Application.h"
#include "platform/Scene.h"

std::optional<Vec2> UiLocator::CentreOf(Application& app, std::string_view objectName) {
    Scene* scene = app.activeScene();
    if (!scene || !scene->Find(objectName)) return std::nullopt;
    return std::nullopt;
}
