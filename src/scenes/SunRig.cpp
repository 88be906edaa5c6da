/*
 * Creates the sun object, turns it by the given angles and returns the light added to it.
 */
#include "scenes/SunRig.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Light.h"

Light& SunRig::Build(Scene& scene, const Vec3& eulerAngles) {
    GameObject& sun = scene.CreateObject("Directional Light");
    sun.transform().SetEulerAngles(eulerAngles);
    return sun.AddComponent<Light>();
}
