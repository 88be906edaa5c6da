/*
 * Looks a UI object up by exact name, walking the active scene's objects in order.
 */
#include "app/UiLocator.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/RectTransform.h"

std::optional<Vec2> UiLocator::CentreOf(Application& app, std::string_view objectName) {
    Scene* scene = app.activeScene();
    if (!scene) return std::nullopt;
    for (const auto& object : scene->Objects()) {
        if (!object->activeInHierarchy() || object->IsDestroyed() || object->name != objectName) continue;
        // A namesake without a RectTransform does not end the search; later objects are still
        // tried.
        if (RectTransform* rect = object->GetComponent<RectTransform>()) return rect->ScreenCenter();
    }
    return std::nullopt;
}
