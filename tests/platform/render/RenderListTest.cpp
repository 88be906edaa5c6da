/*
 * Checks what a scene's render list reports as objects come, change and go. One case follows the
 * main camera, the sun and the emitters through being switched off or destroyed. The other asks
 * which meshes stand over given areas, comparing results as ordered vectors, so the order of the
 * answer counts too.
 */
#include "platform/render/RenderList.h"

#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "support/TestApp.h"

namespace {

struct RenderLists : testing::Test {
    TestApp t;

    RenderList& list() { return t.scene().renderList(); }
    std::vector<const MeshRenderer*> Over(const Bounds& area) {
        std::vector<const MeshRenderer*> found;
        list().MeshesOver({area}, found);
        return found;
    }
};

TEST_F(RenderLists, ListsCamerasLightsAndEffectsWhileTheyAreSwitchedOn) {
    t.Load([](Scene& scene) {
        // Made first and left untagged, so neither creation order nor mere presence can pass for
        // being the main camera.
        scene.CreateObject("Side Camera").AddComponent<Camera>();
        GameObject& main = scene.CreateObject("Main Camera");
        main.tag = "MainCamera";
        main.AddComponent<Camera>();
        scene.CreateObject("Sun").AddComponent<Light>();
        scene.CreateObject("Smoke").AddComponent<ParticleEmitter>().destroyWhenDone = false;
    });
    GameObject& main = *t.scene().Find("Main Camera");
    EXPECT_EQ(list().MainCamera(), main.GetComponent<Camera>());
    EXPECT_EQ(Camera::Main(t.scene()), main.GetComponent<Camera>());
    EXPECT_EQ(list().Sun(), t.scene().Find("Sun")->GetComponent<Light>());
    EXPECT_EQ(list().Emitters().size(), 1u);

    // Three ways out of the list: a disabled component, an inactive object and a destroyed one.
    // The side camera stays on, yet MainCamera must give null and not fall back to it.
    main.GetComponent<Camera>()->SetEnabled(false);
    t.scene().Find("Sun")->SetActive(false);
    t.scene().Destroy(t.scene().Find("Smoke"));
    t.Step();
    EXPECT_EQ(list().MainCamera(), nullptr);
    EXPECT_EQ(list().Sun(), nullptr);
    EXPECT_TRUE(list().Emitters().empty());
}

TEST_F(RenderLists, FindsMeshesByTheGroundTheirBoxCovers) {
    t.Load([](Scene& scene) {
        scene.CreateObject("Tile").AddComponent<MeshRenderer>();
        scene.CreateObject("Slab").AddComponent<MeshRenderer>().size = {500.0f, 1.0f, 500.0f};
    });
    // Set after the mesh was switched on, before anyone looked.
    GameObject& beam = t.scene().CreateObject("Beam");
    beam.transform().SetPosition({100.0f, 0.0f, 0.0f});
    MeshRenderer& beamMesh = beam.AddComponent<MeshRenderer>();
    // The box is centred at x = 110 and spans 100 to 120. The query at 119 would miss it if the
    // list had kept the size or offset from the moment the component was added.
    beamMesh.offset = {10.0f, 0.0f, 0.0f};
    beamMesh.size = {20.0f, 1.0f, 1.0f};
    const MeshRenderer* tile = t.scene().Find("Tile")->GetComponent<MeshRenderer>();
    const MeshRenderer* slab = t.scene().Find("Slab")->GetComponent<MeshRenderer>();

    const auto near = [](const Vec3& at) { return Bounds{at - Vec3(0.5f), at + Vec3(0.5f)}; };
    // The wide slab reaches everywhere asked; the others only where they stand, at any height.
    EXPECT_EQ(Over(near({0.0f, 50.0f, 0.0f})), (std::vector<const MeshRenderer*>{slab, tile}));
    // The slab comes first although the tile was created before it.
    EXPECT_EQ(Over(near({119.0f, 0.0f, 0.0f})), (std::vector<const MeshRenderer*>{slab, &beamMesh}));
    EXPECT_EQ(Over(near({60.0f, 0.0f, 60.0f})), (std::vector<const MeshRenderer*>{slab}));

    // One mesh reached by two areas is found once.
    std::vector<const MeshRenderer*> both;
    // The areas overlap around the origin and each reaches both tile and slab, so counting per
    // area would give four.
    list().MeshesOver({near({0.0f, 0.0f, 0.0f}), near({0.2f, 0.0f, 0.0f})}, both);
    EXPECT_EQ(both.size(), 2u);
}

}  // namespace
