/*
 * Builds the rig that follows the player, with the camera and the fog as its children, so moving
 * the one rig object moves the view and the danger together. The fog is three layers of sphere
 * puffs plus a particle stream, all placed back from a single front constant in the rig's space.
 * The follow component goes on the rig itself and is returned for the caller to connect.
 */
#include "scenes/game/CameraRig.h"

#include <cstddef>

#include "core/Color.h"
#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "player/CamFollow.h"
#include "player/FogDrift.h"

namespace {

// The fog wall's front, in the rig's space: the player is caught when it reaches their cell.
constexpr float kFogFront = -4.3f;

void BuildCamera(Scene& scene, GameObject& rig) {
    GameObject& camera = scene.CreateObject("Main Camera", &rig.transform());
    camera.tag = Tags::kMainCamera;
    camera.transform().SetLocalPosition({0.0f, 7.0f, -8.5f});
    camera.transform().LookAt({0.0f, 0.0f, 1.5f});
    Camera& lens = camera.AddComponent<Camera>();
    // The point looked at is about 12.2 units from the camera (7 down, 10 forward), so it lies
    // short of where this fog begins.
    lens.fogStart = 16.0f;
    lens.fogEnd = 40.0f;
}

// One layer of cloud: overlapping grey-white puffs across the strip, paler and thinner in front.
void AddCloudLayer(Scene& scene, GameObject& fog, float z, float height, float alpha, int layer) {
    constexpr int kPuffs = 7;
    for (int i = 0; i < kPuffs; ++i) {
        GameObject& puff = scene.CreateObject("Cloud", &fog.transform());
        // Even layers put their puffs at x from -6 to 6 and odd ones from -5 to 7, so each layer's
        // puffs stand opposite the gaps of the next.
        const float x = -6.0f + 2.0f * static_cast<float>(i) + (layer % 2 == 0 ? 0.0f : 1.0f);
        const float lift = 0.25f * static_cast<float>((i + layer) % 3);
        puff.transform().SetLocalPosition({x, height + lift, z});
        // The remainder varies the size without random numbers: layer 0 runs 2.4, 3.3, 3.0, 2.7
        // and then repeats. The smallest is still wider than the 2.0 spacing.
        const float size = 2.4f + 0.3f * static_cast<float>((i * 7 + layer) % 4);
        puff.transform().SetLocalScale({size, size * 0.7f, size * 0.8f});
        MeshRenderer& cloud = puff.AddComponent<MeshRenderer>();
        cloud.mesh = MeshKind::Sphere;
        // Gives 0.78, 0.83 and 0.88 for layers 0 to 2; the blue, 0.03 higher, peaks at 0.91 and
        // stays below 1.
        const float grey = 0.78f + 0.05f * static_cast<float>(layer);
        cloud.color = Color{grey, grey, grey + 0.03f, alpha};
        cloud.castShadows = false;
        cloud.emission = 0.35f;
    }
}

// Wisps curling off the front of the wall towards the player.
void AddWisps(Scene& scene, GameObject& rig) {
    GameObject& wisps = scene.CreateObject("FogWisps", &rig.transform());
    wisps.transform().SetLocalPosition({0.0f, 0.6f, kFogFront - 0.6f});
    ParticleEmitter& stream = wisps.AddComponent<ParticleEmitter>();
    stream.look = ParticleLook::Puff;
    // No burst, only a steady stream: 14 a second living 3 seconds keeps about 42 wisps in the
    // air.
    stream.burstCount = 0;
    stream.emissionRate = 14.0f;
    stream.lifetime = 3.0f;
    stream.speed = 0.35f;
    stream.direction = {0.0f, 0.25f, 1.0f};
    stream.spread = 0.3f;
    stream.emitBox = {13.0f, 1.2f, 0.6f};
    stream.gravity = -0.05f;
    stream.drag = 0.2f;
    stream.startColor = Color{0.9f, 0.9f, 0.93f, 0.4f};
    stream.endColor = Color{0.9f, 0.9f, 0.93f, 0.0f};
    stream.startSize = 1.2f;
    stream.endSize = 2.6f;
    // Particles move with the rig instead of being left behind as it advances, and prewarming has
    // the stream already full when the scene first shows.
    stream.simulateInLocalSpace = true;
    stream.prewarm = true;
    stream.destroyWhenDone = false;
}

void BuildFog(Scene& scene, GameObject& rig) {
    GameObject& fog = scene.CreateObject("Fog", &rig.transform());
    constexpr float kLayerDepth = 0.9f;
    // The layers stand at z -5.5, -6.4 and -7.3, each one higher and more opaque than the one
    // before it.
    AddCloudLayer(scene, fog, kFogFront - 1.2f, 0.4f, 0.42f, 0);
    AddCloudLayer(scene, fog, kFogFront - 1.2f - kLayerDepth, 1.0f, 0.55f, 1);
    AddCloudLayer(scene, fog, kFogFront - 1.2f - 2.0f * kLayerDepth, 1.7f, 0.7f, 2);
    fog.AddComponent<FogDrift>();
    // The wisps hang from the rig, not from the fog object that carries the drift.
    AddWisps(scene, rig);
}

}  // namespace

CamFollow& CameraRig::Build(Scene& scene) {
    GameObject& rig = scene.CreateObject("CameraRig");
    BuildCamera(scene, rig);
    BuildFog(scene, rig);
    CamFollow& follow = rig.AddComponent<CamFollow>();
    follow.followSpeed = kFollowSpeed;
    follow.killMoveSpeed = kCreepSpeed;
    return follow;
}
