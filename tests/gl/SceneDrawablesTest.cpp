#include "gl/SceneDrawables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "app/Autoplay.h"
#include "gl/Frustum.h"
#include "gl/MeshBatches.h"
#include "gl/ShadowMap.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderList.h"
#include "player/PlayerSquare.h"
#include "scenes/SceneRegistry.h"
#include "support/TestApp.h"

namespace {

constexpr float kAspect = 540.0f / 960.0f;

// One drawn instance as a sortable row: which list, which mesh kind, then its matrix.
using DrawnRow = std::array<float, 18>;

// The picture's meshes, in an order that does not depend on the order they were tested in.
std::vector<DrawnRow> Rows(const MeshBatches& batches) {
    std::vector<DrawnRow> rows;
    const auto add = [&](int list, MeshKind kind, const MeshBatches::Instance& instance) {
        DrawnRow row{static_cast<float>(list), static_cast<float>(kind)};
        for (int column = 0; column < 4; ++column) {
            for (int i = 0; i < 4; ++i) row[2 + column * 4 + i] = instance.model[column][i];
        }
        rows.push_back(row);
    };
    for (MeshKind kind :
         {MeshKind::Cube, MeshKind::Sphere, MeshKind::Cylinder, MeshKind::Cone, MeshKind::Quad}) {
        for (const auto& instance : batches.Opaque(kind)) add(0, kind, instance);
        for (const auto& instance : batches.Casters(kind)) add(1, kind, instance);
    }
    for (const auto& translucent : batches.TranslucentFarFirst())
        add(2, translucent.kind, translucent.instance);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// What the renderer would draw of the scene this frame, through the render list.
struct Picture {
    Frustum view;
    std::optional<Frustum> light;
    Vec3 cameraPosition;
    float drawDistance;

    static Picture Of(const Camera& camera, std::optional<Mat4> lightViewProjection, float distance) {
        std::optional<Frustum> light;
        if (lightViewProjection) light.emplace(*lightViewProjection);
        return {Frustum(camera.Projection(kAspect, distance) * camera.ViewMatrix()), light,
                camera.transform().Position(), distance};
    }

    MeshBatches Culled(RenderList& list) const {
        SceneDrawables drawables;
        drawables.Collect(list, view, light ? &*light : nullptr);
        return Batches(drawables.Meshes());
    }
    // Every mesh tested one by one: what culling through the list must match.
    MeshBatches BruteForce(const RenderList& list) const { return Batches(list.AllMeshes()); }

    MeshBatches Batches(const std::vector<const MeshRenderer*>& meshes) const {
        MeshBatches batches;
        batches.Collect(meshes, view, light ? &*light : nullptr, cameraPosition, drawDistance);
        return batches;
    }
};

struct Drawables : testing::Test {
    TestApp t;

    // A camera at the origin looking along +z, and a light straight down. A scene already
    // running is swapped for the new one at the end of a frame.
    void LoadView(const std::function<void(Scene&)>& more = {}, const std::string& name = "View") {
        t.Load(
            [more](Scene& scene) {
                GameObject& camera = scene.CreateObject("Main Camera");
                camera.tag = "MainCamera";
                camera.AddComponent<Camera>();
                scene.CreateObject("Sun").AddComponent<Light>().transform().SetEulerAngles(
                    {90.0f, 0.0f, 0.0f});
                if (more) more(scene);
            },
            name);
        t.Step();
    }
    // Centres of the meshes the camera draws (opaque and translucent), nearest first.
    std::vector<Vec3> DrawnAt() {
        const Camera* camera = t.scene().renderList().MainCamera();
        const Picture picture = Picture::Of(
            *camera, camera->Projection(kAspect, 10.0f) * camera->ViewMatrix(), camera->DrawDistance());
        const MeshBatches batches = picture.Culled(t.scene().renderList());
        std::vector<Vec3> centres;
        for (const auto& row : Rows(batches)) {
            if (row[0] != 1.0f) centres.push_back({row[14], row[15], row[16]});
        }
        return centres;
    }
    GameObject& Post(const std::string& name, const Vec3& at) {
        GameObject& object = t.scene().CreateObject(name);
        object.transform().SetPosition(at);
        return object;
    }
};

const Vec3 kInView{0.0f, 0.0f, 10.0f};
const Vec3 kOutOfView{0.0f, 0.0f, -10.0f};

TEST_F(Drawables, MeshAddedToALongLivedObjectIsDrawnTheNextFrame) {
    LoadView([](Scene& scene) { scene.CreateObject("Post").transform().SetPosition(kInView); });
    t.Step(30);
    EXPECT_TRUE(DrawnAt().empty());
    t.scene().Find("Post")->AddComponent<MeshRenderer>();
    t.Step();
    EXPECT_EQ(DrawnAt(), std::vector<Vec3>{kInView});
}

TEST_F(Drawables, SwitchedOffOrDestroyedMeshesAreNotDrawn) {
    const std::vector<std::pair<const char*, std::function<void(GameObject&, bool)>>> ways = {
        {"component disabled",
         [](GameObject& o, bool on) { o.GetComponent<MeshRenderer>()->SetEnabled(on); }},
        {"object switched off", [](GameObject& o, bool on) { o.SetActive(on); }},
        {"parent switched off",
         [](GameObject& o, bool on) { o.transform().Parent()->gameObject().SetActive(on); }},
    };
    for (const auto& [way, set] : ways) {
        LoadView(
            [](Scene& scene) {
                GameObject& parent = scene.CreateObject("Parent");
                GameObject& post = scene.CreateObject("Post", &parent.transform());
                post.transform().SetPosition(kInView);
                post.AddComponent<MeshRenderer>();
            },
            way);
        GameObject& post = *t.scene().Find("Post");
        set(post, false);
        t.Step();
        EXPECT_TRUE(DrawnAt().empty()) << way;
        set(post, true);
        t.Step();
        EXPECT_EQ(DrawnAt(), std::vector<Vec3>{kInView}) << way;
    }
    t.scene().Destroy(t.scene().Find("Post"));
    t.Step();
    EXPECT_TRUE(DrawnAt().empty());
    EXPECT_EQ(t.scene().renderList().MeshCount(), 0u);
}

TEST_F(Drawables, MovedMeshesAreDrawnWhereTheyNowStand) {
    LoadView([](Scene& scene) {
        GameObject& parked = scene.CreateObject("Parked");
        parked.transform().SetPosition({-10000.0f, -10000.0f, -10000.0f});
        GameObject& part = scene.CreateObject("Part", &parked.transform());
        part.AddComponent<MeshRenderer>();
    });
    EXPECT_TRUE(DrawnAt().empty());

    // Taken from the far parking place into view by its parent, as the pool places a copy.
    GameObject& parked = *t.scene().Find("Parked");
    parked.transform().SetPosition(kInView);
    t.Step();
    EXPECT_EQ(DrawnAt(), std::vector<Vec3>{kInView});

    // Several moves between two looks: the last one counts.
    parked.transform().SetPosition(kInView + Vec3(40.0f, 0.0f, 0.0f));
    parked.transform().SetPosition(kOutOfView);
    t.Step();
    EXPECT_TRUE(DrawnAt().empty());
    parked.transform().SetPosition(kInView + Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(DrawnAt(), std::vector<Vec3>{kInView + Vec3(1.0f, 0.0f, 0.0f)});
}

// The game scene: the whole strip, the pool's parked copies, the player, enemies and the fog.
TEST(DrawablesOfTheGame, CullingDrawsWhatTestingEveryMeshDraws) {
    TestApp t;
    SceneRegistry::RegisterAll(t.app());
    ASSERT_TRUE(t.app().LoadScene("Game"));
    Autoplay autoplay;
    t.runner().SetInputScript([&](Input&, long long, double seconds) { autoplay.Feed(t.app(), seconds); });
    t.Step(2);
    ShadowMap shadows;
    const float startZ = PlayerSquare::targetPosition.z;
    for (int look = 0; look < 8; ++look) {
        Scene& scene = t.scene();
        RenderList& list = scene.renderList();
        const Camera* camera = list.MainCamera();
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(list.Sun(), nullptr);
        shadows.Fit(camera->ViewMatrix(), camera->fieldOfView, kAspect, camera->nearClip, 20.0f,
                    list.Sun()->transform().Forward());
        // The camera's own picture with shadows, and a short one without, whose area the player
        // and the fog soon leave for new ground.
        const Picture pictures[] = {
            Picture::Of(*camera, shadows.LightViewProjection(), camera->DrawDistance()),
            Picture::Of(*camera, std::nullopt, 12.0f)};
        for (const Picture& picture : pictures) {
            const MeshBatches culled = picture.Culled(list);
            EXPECT_GT(culled.Drawn(), 10) << "look " << look << " to " << picture.drawDistance;
            EXPECT_EQ(Rows(culled), Rows(picture.BruteForce(list)))
                << "look " << look << " to " << picture.drawDistance;
        }
        t.StepSeconds(2.5);
    }
    // The strip has streamed: rows were dropped behind and built in front from the pool.
    EXPECT_GT(PlayerSquare::targetPosition.z, startZ + 5.0f);
}

}  // namespace
