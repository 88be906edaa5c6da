/*
 * Keeps the light in its scene's render list while enabled.
 */
#include "platform/render/Light.h"

#include "platform/object/Scene.h"

void Light::OnEnable() {
    scene().renderList().Register(*this);
}

void Light::OnDisable() {
    scene().renderList().Unregister(*this);
}
