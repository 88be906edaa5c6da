/*
 * Checks that the list of things to draw keeps up with a scene whose objects, components or whole
 * content change. The list is updated only by Refresh, which MeshOwners calls before it reads the
 * names. Between these looks the tests create and destroy objects, and step the app after a
 * removal or a reload.
 */
#include "desktop/SceneDrawables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestApp.h"

namespace {

struct Drawables : testing::Test {
    TestApp t;
    SceneDrawables drawables;

    GameObject& Box(const std::string& name) {
        GameObject& object = t.scene().CreateObject(name);
        // The reference returned by AddComponent is not kept; the box matters here only as the
        // owner of a mesh.
        object.AddComponent<MeshRenderer>();
        return object;
    }
    std::vector<std::string> MeshOwners() {
        // Each call counts as one refresh, which matters in a test that depends on how many have
        // passed.
        drawables.Refresh(t.scene());
        std::vector<std::string> names;
        for (const MeshRenderer* mesh : drawables.Meshes()) names.push_back(mesh->gameObject().name);
        // Sorting makes the comparison independent of the order in which the meshes are listed.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(Drawables, FollowsObjectsAsTheyComeAndGo) {
    t.Load([](Scene& scene) {
        GameObject& camera = scene.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Camera>();
        for (const char* name : {"a", "b", "c"}) scene.CreateObject(name).AddComponent<MeshRenderer>();
    });
    EXPECT_EQ(MeshOwners(), (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_NE(drawables.MainCamera(), nullptr);

    // No step follows this, so a new object has to show up at the very next refresh.
    Box("d");
    EXPECT_EQ(MeshOwners(), (std::vector<std::string>{"a", "b", "c", "d"}));

    // One gone and one new in the same frame: the count stays, the list must not.
    t.scene().Destroy(t.scene().Find("b"));
    Box("e");
    t.Step();
    EXPECT_EQ(MeshOwners(), (std::vector<std::string>{"a", "c", "d", "e"}));

    // The last one seen is gone: everything is searched again.
    t.scene().Destroy(t.scene().Find("e"));
    t.Step();
    EXPECT_EQ(MeshOwners(), (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(Drawables, ReloadedSceneIsSearchedAfresh) {
    t.Load([](Scene& scene) { scene.CreateObject("old").AddComponent<MeshRenderer>(); }, "First");
    EXPECT_EQ(MeshOwners(), (std::vector<std::string>{"old"}));
    t.Load([](Scene& scene) { scene.CreateObject("new").AddComponent<MeshRenderer>(); }, "Second");
    // The step comes before the next look, so the list is compared once the app has moved on from
    // the first scene.
    t.Step();
    EXPECT_EQ(MeshOwners(), (std::vector<std::string>{"new"}));
    // Neither scene creates a camera, so the pointer must be null and not left over from
    // elsewhere.
    EXPECT_EQ(drawables.MainCamera(), nullptr);
}

TEST_F(Drawables, ComponentAddedToAnOldObjectTurnsUpWithinTheFullSearch) {
    t.Load([](Scene& scene) { scene.CreateObject("plain"); });
    EXPECT_TRUE(MeshOwners().empty());
    // The object count does not change here, so a search that looks only at new objects would miss
    // this mesh.
    t.scene().Find("plain")->AddComponent<MeshRenderer>();
    // These refreshes use up one whole interval, and MeshOwners adds one more, so a full search
    // must have happened by then wherever in the interval the loop began.
    for (int frame = 0; frame < SceneDrawables::kFullSearchEveryFrames; ++frame) drawables.Refresh(t.scene());
    EXPECT_EQ(MeshOwners(), (std::vector<std::string>{"plain"}));
}

}  // namespace
