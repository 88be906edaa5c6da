/*
 * Runs particle emitters inside a whole test application and checks what they hold once a scene
 * has loaded and after simulated time has passed. Most cases go through one fixture, which loads a
 * scene with a single emitter and keeps both a reference to its object and a raw pointer to the
 * component. Time moves only when a test steps it, so expected ages, counts and positions follow
 * from the settings by arithmetic. The last case instead loads two applications side by side and
 * compares the velocities of their particles.
 */
#include "platform/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "support/TestApp.h"

namespace {

struct Particles : testing::Test {
    TestApp t;
    Ref<GameObject> effect;
    ParticleEmitter* emitter = nullptr;

    // The quality level goes in before the load because it scales the burst. The settings run
    // inside the load callback, after the component is added, and still shape the burst, since
    // particles are born only later in the load. The returned pointer is good only while `effect`
    // still tests true.
    ParticleEmitter& Spawn(int quality, const std::function<void(ParticleEmitter&)>& settings) {
        t.app().SetQualityLevel(quality);
        t.Load([&](Scene& scene) {
            GameObject& object = scene.CreateObject("Puff");
            object.transform().SetPosition({2.0f, 1.0f, 5.0f});
            emitter = &object.AddComponent<ParticleEmitter>();
            settings(*emitter);
            effect = &object;
        });
        return *emitter;
    }
};

TEST_F(Particles, BurstSizeFollowsTheQualityLevel) {
    for (int quality : {0, 1, 2}) {
        TestApp fresh;
        fresh.app().SetQualityLevel(quality);
        ParticleEmitter* made = nullptr;
        fresh.Load([&](Scene& scene) {
            made = &scene.CreateObject("Puff").AddComponent<ParticleEmitter>();
            made->burstCount = 20;
        });
        // With burstCount at 20 the levels give 40%, 70% and 100%: 8, 14 and 20 particles.
        const size_t expected[] = {8, 14, 20};
        EXPECT_EQ(made->Particles().size(), expected[quality]) << "quality " << quality;
    }
}

TEST_F(Particles, BurstFadesOverItsLifetimeAndRemovesItsObject) {
    Spawn(2, [](ParticleEmitter& e) {
        e.burstCount = 10;
        e.lifetime = 0.5f;
        e.jitter = 0.0f;
        e.startColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
        e.endColor = Color{1.0f, 1.0f, 1.0f, 0.0f};
    });
    ASSERT_EQ(emitter->Particles().size(), 10u);
    EXPECT_EQ(emitter->WorldPosition(emitter->Particles()[0]), Vec3(2.0f, 1.0f, 5.0f))
        << "born at the object";
    // Half of the 0.5 s lifetime, so alpha is halfway from 1 to 0. The 0.05 tolerance allows for
    // 0.025 s of age.
    t.StepSeconds(0.25);
    ASSERT_TRUE(effect);
    EXPECT_NEAR(emitter->ColorOf(emitter->Particles()[0]).a, 0.5f, 0.05f);
    // 0.65 s in total is past the lifetime. From here the emitter pointer must not be followed, so
    // only the reference is tested.
    t.StepSeconds(0.4);
    EXPECT_FALSE(effect) << "a played-out burst takes its object away";
}

TEST_F(Particles, StreamKeepsEmittingAtItsRateAndStaysWithItsObject) {
    Spawn(2, [](ParticleEmitter& e) {
        e.burstCount = 0;
        e.emissionRate = 30.0f;
        e.lifetime = 1.0f;
        e.jitter = 0.0f;
        e.speed = 0.0f;
        e.simulateInLocalSpace = true;
    });
    // Two lifetimes let the stream settle: about 60 particles are born, and those older than 1 s
    // are gone, leaving 30.
    t.StepSeconds(2.0);
    ASSERT_TRUE(effect) << "a stream never finishes";
    EXPECT_NEAR(static_cast<double>(emitter->Particles().size()), 30.0, 2.0) << "one lifetime's worth alive";
    // No step follows the move, so WorldPosition has to apply the object's current transform to a
    // particle born earlier.
    effect->transform().SetPosition({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(emitter->WorldPosition(emitter->Particles().front()), Vec3(10.0f, 0.0f, 0.0f));
}

TEST_F(Particles, FrozenGameHoldsScaledEffectsButNotUnscaledOnes) {
    Spawn(2, [](ParticleEmitter& e) {
        e.burstCount = 4;
        e.lifetime = 0.3f;
        e.jitter = 0.0f;
    });
    // One second is more than three lifetimes of 0.3 s, so any scaled time leaking through would
    // end the burst.
    t.app().time().SetTimeScale(0.0f);
    t.StepSeconds(1.0);
    EXPECT_EQ(emitter->Particles().size(), 4u) << "a paused puff hangs in the air";
    // Switched on a living emitter: the next step must read it, and the time scale is still zero.
    emitter->useUnscaledTime = true;
    t.StepSeconds(1.0);
    EXPECT_FALSE(effect);
}

TEST_F(Particles, GravityPullsAndSpreadZeroKeepsTheDirection) {
    Spawn(2, [](ParticleEmitter& e) {
        e.burstCount = 5;
        e.lifetime = 5.0f;
        e.spread = 0.0f;
        e.direction = {1.0f, 0.0f, 0.0f};
        e.speed = 2.0f;
        e.jitter = 0.0f;
        e.drag = 0.0f;
        e.gravity = 10.0f;
    });
    // Checked before any step, while velocity is still direction times speed.
    for (const ParticleEmitter::Particle& p : emitter->Particles())
        EXPECT_EQ(p.velocity, Vec3(2.0f, 0.0f, 0.0f));
    t.StepSeconds(0.5);
    for (const ParticleEmitter::Particle& p : emitter->Particles()) {
        // From x = 2, half a second at speed 2 leads to x = 3, and gravity of 10 brings the
        // vertical velocity to about -5. Both limits leave slack for how the time is cut into
        // steps.
        EXPECT_GT(p.position.x, 2.9f);
        EXPECT_LT(p.velocity.y, -4.0f);
    }
}

// The particles of two puffs made one after the other in a fresh scene: where each one goes.
std::vector<std::vector<Vec3>> TwoPuffs(TestApp& t) {
    std::vector<ParticleEmitter*> made;
    t.Load([&](Scene& scene) {
        for (const char* name : {"First", "Second"}) {
            ParticleEmitter& emitter = scene.CreateObject(name).AddComponent<ParticleEmitter>();
            emitter.burstCount = 6;
            made.push_back(&emitter);
        }
    });
    std::vector<std::vector<Vec3>> velocities;
    // Velocities are read only after the load returns, when the bursts exist.
    for (const ParticleEmitter* emitter : made) {
        velocities.emplace_back();
        for (const ParticleEmitter::Particle& p : emitter->Particles())
            velocities.back().push_back(p.velocity);
    }
    return velocities;
}

// Both scenes live at once, so their puffs lie at different addresses.
TEST(ParticleStreams, PuffsMadeInTheSameOrderRepeatWhereverTheyLieAndDrawNothingFromTheGame) {
    Random::Seed(5);
    const float untouched = Random::Value();
    // Seeding again rewinds the generator, so the draw after both loads equals `untouched` only if
    // nothing drew in between.
    Random::Seed(5);
    TestApp first;
    TestApp second;
    const std::vector<std::vector<Vec3>> once = TwoPuffs(first);
    const std::vector<std::vector<Vec3>> again = TwoPuffs(second);
    EXPECT_EQ(Random::Value(), untouched) << "the game's generator is left alone";
    EXPECT_EQ(once, again);
    EXPECT_NE(once[0], once[1]) << "each puff has a stream of its own";
    Random::Reseed();
}

}  // namespace
