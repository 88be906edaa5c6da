#include <gtest/gtest.h>

#include "enemies/EnemyWorld.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/TuningReader.h"
#include "scenes/templates/SurvivalTemplates.h"
#include "scenes/templates/TemplateRegistry.h"
#include "traps/Arrow.h"
#include "traps/ArrowTower.h"
#include "traps/ArrowTrail.h"
#include "traps/TrapWorld.h"

namespace {

bool Streaks(const Arrow& arrow) {
    return arrow.gameObject().GetComponent<ArrowTrail>()->streak->enabled();
}

// The game's tower with a bush two cells to one side: that side's arrow is stopped at once and
// rests, while the other side's flies on, so at one moment one streak shows and the other does not.
TEST(ArrowTrail, AnArrowStreaksOnlyWhileItFlies) {
    const TemplateRegistry templates = TemplateRegistry::Game(TuningReader::Shipped());
    ArrowTower* tower = nullptr;
    EnemyWorld e([&](Scene& scene) {
        tower = &TrapWorld::GameTower(scene, {0.0f, 0.0f, 12.0f});
        scene.Instantiate(templates.Require(SurvivalTemplates::kBerryBush), {2.0f, 0.0f, 12.0f});
    });
    e.w.t.Step();
    const Arrow& blocked = tower->arrow1->EndPoint().x > 0.0f ? *tower->arrow1 : *tower->arrow2;
    const Arrow& open = &blocked == tower->arrow1.Get() ? *tower->arrow2 : *tower->arrow1;
    EXPECT_TRUE(Streaks(blocked) && Streaks(open)) << "both fly from the volley";
    e.w.t.StepSeconds(0.7);
    ASSERT_FALSE(blocked.IsLaunched());
    ASSERT_TRUE(open.IsLaunched());
    EXPECT_FALSE(Streaks(blocked)) << "at rest in its tower";
    EXPECT_TRUE(Streaks(open));
}

}  // namespace
