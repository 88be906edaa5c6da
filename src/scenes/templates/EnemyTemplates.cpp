/*
 * Builds the enemies, the glob one of them shoots, and the particle effects left behind. BuildBody
 * makes what the enemies share, and the kind's own function then hangs meshes on the model child
 * and sets how it leaps. Register wraps these functions with Tuned, which runs the builder first
 * and then writes the tuning's numbers over the result. Effects are passed along as functions, so
 * an enemy or a glob carries the means to build its effect and not a finished object.
 */
#include "scenes/templates/EnemyTemplates.h"

#include "core/Color.h"
#include "core/Tags.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyHealthPips.h"
#include "enemies/EnemyWindUp.h"
#include "enemies/RangeProjectile.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/Tuning.h"
#include "scenes/templates/TemplateRegistry.h"

namespace {

constexpr Color kShell = Color::FromBytes(46, 70, 92);
constexpr Color kShellRidge = Color::FromBytes(78, 112, 140);
constexpr Color kLeg = Color::FromBytes(30, 30, 38);
constexpr Color kRedEye = Color::FromBytes(255, 70, 60);
constexpr Color kStem = Color::FromBytes(120, 168, 60);
constexpr Color kStemDark = Color::FromBytes(70, 116, 44);
constexpr Color kPetal = Color::FromBytes(230, 196, 60);
// Shared by the spitter's snout, its glob, the trail and the splash, so the shot visibly belongs
// to its shooter.
constexpr Color kGlow = Color::FromBytes(170, 255, 90);
constexpr Color kStone = Color::FromBytes(120, 108, 100);
constexpr Color kStoneDark = Color::FromBytes(84, 74, 70);
constexpr Color kHorn = Color::FromBytes(236, 224, 196);
constexpr Color kEmber = Color::FromBytes(255, 140, 40);
constexpr Color kPipBacking = Color::FromBytes(16, 14, 20);

// The row of health pips over the head, on the root so it neither turns nor leaps with the model.
void AddHealthPips(Scene& scene, GameObject& root, Enemy& enemy, float height) {
    constexpr int kPips = 6;
    GameObject& row = scene.CreateObject("HealthPips", &root.transform());
    row.transform().SetLocalPosition({0.0f, height, 0.0f});
    EnemyHealthPips& pips = row.AddComponent<EnemyHealthPips>();
    pips.enemy = &enemy;
    // The backing sits 0.01 further along z and is thinner than the pips, so on the -z side the
    // pips stand out 0.015 in front of it. Spacing and full colour are read from the component,
    // which keeps those numbers in one place.
    pips.backing = &MeshRenderer::Add(row, MeshKind::Cube, kPipBacking, {0.0f, 0.0f, 0.01f},
                                      {pips.spacing * 2.4f, 0.14f, 0.03f}, false);
    // The pips start on top of one another at the row's origin; here they are only made and handed
    // to EnemyHealthPips. It keeps plain pointers, so these renderers must last as long as it uses
    // them.
    for (int i = 0; i < kPips; ++i)
        pips.pips.push_back(&MeshRenderer::Add(row, MeshKind::Cube, pips.fullColor, Vec3(0.0f),
                                               {pips.spacing * 0.75f, 0.09f, 0.04f}, false));
}

// The parts every enemy shares: the tagged root with its solid box and body, and the model child
// that turns toward each move and alone leaps in a strike.
struct Body {
    // The objects belong to the scene, so a Body can be returned by value and dropped once the
    // template is done.
    GameObject& root;
    GameObject& model;
    Enemy& enemy;
};

Body BuildBody(Scene& scene, const char* name, const Vec3& boxSize) {
    GameObject& root = scene.CreateObject(name);
    root.tag = Tags::kEnemy;
    BoxCollider& box = root.AddComponent<BoxCollider>();
    // Half the height puts the box's underside at the root's origin. The Beetle's 0.6 gives a
    // centre at 0.3 and a box from 0 to 0.6.
    box.center = {0.0f, boxSize.y * 0.5f, 0.0f};
    box.size = boxSize;
    Rigidbody& body = root.AddComponent<Rigidbody>();
    // A kinematic body is moved by code and not by forces, so hits and gravity cannot push an
    // enemy off its place.
    body.isKinematic = true;
    body.useGravity = false;
    root.AddComponent<EnemyController>();
    // The model is made before the two components that point to it, Enemy and EnemyWindUp.
    GameObject& model = scene.CreateObject(std::string(name) + "Model", &root.transform());
    Enemy& enemy = root.AddComponent<Enemy>();
    enemy.model = &model;
    enemy.deathFX = &EnemyTemplates::DeathPuff;
    EnemyWindUp& windUp = root.AddComponent<EnemyWindUp>();
    windUp.enemy = &enemy;
    windUp.model = &model;
    // The row's height follows the box: 0.95 for the Beetle, 1.55 for the Spitter and 1.45 for the
    // Brute. Parts that rise above the box must fit within this 0.35 margin.
    AddHealthPips(scene, root, enemy, boxSize.y + 0.35f);
    return {root, model, enemy};
}

void Glowing(MeshRenderer& part) {
    // Works on the renderer that MeshRenderer::Add has just returned, so a call can be wrapped
    // directly around it. A part that looks like a light should not throw a shadow.
    part.emission = 1.0f;
    part.castShadows = false;
}

// The kind's numbers from the tuning, on the enemy its template built; a ranged kind shoots the
// tuned glob.
Template Tuned(GameObject& (*build)(Scene&), const Tuning::EnemyKind& kind, const Tuning::Enemies& tuning,
               const Template& spit) {
    // Everything is captured by value, because the template runs long after Register has returned
    // and must not depend on the caller's tuning still being there. A later change to the tuning
    // therefore needs a new registration.
    return [build, kind, strength = tuning.strengthByRow, shot = tuning.spit,
            spit](Scene& scene) -> GameObject& {
        GameObject& root = build(scene);
        // The builder must leave an Enemy on the root, since the pointer is used unchecked;
        // BuildBody sees to that.
        Enemy& e = *root.GetComponent<Enemy>();
        e.health = kind.health;
        e.attackPower = kind.attackPower;
        e.waitTime = kind.waitTime;
        e.chasePlayerDistance = kind.chaseDistance;
        e.experiencePoints = kind.experience;
        e.strengthByDistance = strength;
        // The flag is set by the builder, so this test has to come after build(). Of the three
        // kinds the Spitter alone sets it; the others leave the shot's numbers unused.
        if (e.hasRangeAttack) {
            e.projectile = spit;
            e.rangeAttackDistance = shot.reach;
            e.rangeAttackWaitTime = shot.waitTime;
        }
        return root;
    };
}

Template Tuned(GameObject& (*build)(Scene&), const Tuning::Shot& shot) {
    // For the glob itself the damage is all that is taken from the shot. Reach and waiting time go
    // to the shooter in the other overload, and the flight speed stays as Spit sets it.
    return [build, damage = shot.damage](Scene& scene) -> GameObject& {
        GameObject& glob = build(scene);
        glob.GetComponent<RangeProjectile>()->damage = damage;
        return glob;
    };
}

}  // namespace

void EnemyTemplates::Register(TemplateRegistry& registry, const Tuning::Enemies& tuning) {
    // Made first because the enemy templates take a copy. The same tuned glob is registered under
    // its own name below, so both ways of making one deal the same damage.
    const Template spit = Tuned(&EnemyTemplates::Spit, tuning.spit);
    registry.Add(kBeetle, Tuned(&EnemyTemplates::Beetle, tuning.beetle, tuning, spit));
    registry.Add(kSpitter, Tuned(&EnemyTemplates::Spitter, tuning.spitter, tuning, spit));
    registry.Add(kBrute, Tuned(&EnemyTemplates::Brute, tuning.brute, tuning, spit));
    registry.Add(kSpit, spit);
    registry.Add(kSpitSplash, &EnemyTemplates::SpitSplash);
    registry.Add(kDeathPuff, &EnemyTemplates::DeathPuff);
}

GameObject& EnemyTemplates::Beetle(Scene& scene) {
    Body beetle = BuildBody(scene, kBeetle, {0.7f, 0.6f, 0.7f});
    GameObject& m = beetle.model;
    MeshRenderer::Add(m, MeshKind::Cube, kShell, {0.0f, 0.3f, -0.04f}, {0.72f, 0.34f, 0.7f});
    MeshRenderer::Add(m, MeshKind::Cube, kShellRidge, {0.0f, 0.48f, -0.04f}, {0.06f, 0.04f, 0.66f});
    MeshRenderer::Add(m, MeshKind::Cube, kLeg, {0.0f, 0.28f, 0.38f}, {0.42f, 0.24f, 0.22f});
    // Mirrored parts are placed by multiplying x with the side, so a change here moves left and
    // right together.
    for (const float side : {-1.0f, 1.0f}) {
        MeshRenderer::Add(m, MeshKind::Cube, kLeg, {side * 0.12f, 0.22f, 0.56f}, {0.06f, 0.06f, 0.16f});
        // The head is centred at z 0.38 and 0.22 deep, so its front is at 0.49 and the eyes lie
        // just before it.
        Glowing(MeshRenderer::Add(m, MeshKind::Cube, kRedEye, {side * 0.12f, 0.34f, 0.491f},
                                  {0.08f, 0.06f, 0.01f}));
        // Three legs on each of two sides make six. They are 0.2 high and centred at 0.1, so they
        // touch the ground, and their tops run up into the shell, which starts at 0.13.
        for (const float z : {-0.25f, 0.0f, 0.25f})
            MeshRenderer::Add(m, MeshKind::Cube, kLeg, {side * 0.42f, 0.1f, z}, {0.14f, 0.2f, 0.06f});
    }
    Enemy& e = beetle.enemy;
    e.jumpPower = 0.6f;
    e.jumpDuration = 0.4f;
    return beetle.root;
}

GameObject& EnemyTemplates::Spitter(Scene& scene) {
    Body spitter = BuildBody(scene, kSpitter, {0.5f, 1.2f, 0.5f});
    GameObject& m = spitter.model;
    MeshRenderer::Add(m, MeshKind::Cylinder, kStemDark, {0.0f, 0.12f, 0.0f}, {0.5f, 0.24f, 0.5f});
    MeshRenderer::Add(m, MeshKind::Cylinder, kStem, {0.0f, 0.6f, 0.0f}, {0.32f, 0.8f, 0.32f});
    MeshRenderer::Add(m, MeshKind::Sphere, kStem, {0.0f, 1.05f, 0.0f}, {0.46f, 0.4f, 0.46f});
    MeshRenderer::Add(m, MeshKind::Cube, kStemDark, {0.0f, 1.02f, 0.3f}, {0.16f, 0.16f, 0.28f});
    // The snout ends at z 0.44, and this thin plate is laid flush on that end as its glowing
    // mouth.
    Glowing(MeshRenderer::Add(m, MeshKind::Cube, kGlow, {0.0f, 1.02f, 0.445f}, {0.1f, 0.1f, 0.01f}));
    for (const float side : {-1.0f, 1.0f}) {
        MeshRenderer::Add(m, MeshKind::Cube, kPetal, {side * 0.3f, 1.22f, -0.05f}, {0.2f, 0.06f, 0.3f});
        MeshRenderer::Add(m, MeshKind::Cube, kStemDark, {side * 0.24f, 0.45f, 0.0f}, {0.2f, 0.05f, 0.1f});
    }
    MeshRenderer::Add(m, MeshKind::Cone, kPetal, {0.0f, 1.38f, -0.05f}, {0.14f, 0.2f, 0.14f});
    Enemy& e = spitter.enemy;
    // This switch makes Tuned hand over the glob with its reach and waiting time; without it the
    // tuning would treat the Spitter like the other two.
    e.hasRangeAttack = true;
    e.jumpPower = 0.8f;
    return spitter.root;
}

GameObject& EnemyTemplates::Brute(Scene& scene) {
    Body brute = BuildBody(scene, kBrute, {0.8f, 1.1f, 0.8f});
    GameObject& m = brute.model;
    MeshRenderer::Add(m, MeshKind::Cube, kStoneDark, {-0.2f, 0.14f, 0.0f}, {0.24f, 0.28f, 0.3f});
    MeshRenderer::Add(m, MeshKind::Cube, kStoneDark, {0.2f, 0.14f, 0.0f}, {0.24f, 0.28f, 0.3f});
    MeshRenderer::Add(m, MeshKind::Cube, kStone, {0.0f, 0.6f, 0.0f}, {0.82f, 0.66f, 0.6f});
    MeshRenderer::Add(m, MeshKind::Cube, kStone, {0.0f, 1.0f, 0.08f}, {0.44f, 0.26f, 0.36f});
    for (const float side : {-1.0f, 1.0f}) {
        // The fists reach x 0.62 while the solid box ends at 0.4, so they are for show and nothing
        // collides with their outer part.
        MeshRenderer::Add(m, MeshKind::Cube, kStoneDark, {side * 0.5f, 0.42f, 0.12f}, {0.24f, 0.3f, 0.3f});
        MeshRenderer::Add(m, MeshKind::Cone, kHorn, {side * 0.24f, 1.22f, 0.1f}, {0.1f, 0.26f, 0.1f});
        Glowing(MeshRenderer::Add(m, MeshKind::Cube, kEmber, {side * 0.1f, 1.02f, 0.261f},
                                  {0.08f, 0.05f, 0.01f}));
    }
    Enemy& e = brute.enemy;
    // The Brute's leap is the lowest of the three and lasts half as long again as the Beetle's,
    // 0.6 against 0.4, which makes it look heavy.
    e.jumpPower = 0.5f;
    e.jumpDuration = 0.6f;
    e.jumpEase = Ease::InOutQuad;
    return brute.root;
}

GameObject& EnemyTemplates::Spit(Scene& scene) {
    GameObject& glob = scene.CreateObject(kSpit);
    Glowing(MeshRenderer::Add(glob, MeshKind::Sphere, kGlow, Vec3(0.0f), Vec3(0.22f)));
    SphereCollider& ball = glob.AddComponent<SphereCollider>();
    // A trigger reports what it touches without pushing it. Its radius of 0.14 is a little more
    // than the visible ball's 0.11, so a near graze counts as a touch.
    ball.isTrigger = true;
    ball.radius = 0.14f;
    ParticleEmitter& trail = glob.AddComponent<ParticleEmitter>();
    // The trail has no opening burst and flows steadily: 30 a second, each living 0.3 seconds,
    // keeps about 9 in the air.
    trail.burstCount = 0;
    trail.emissionRate = 30.0f;
    trail.lifetime = 0.3f;
    trail.speed = 0.2f;
    trail.startColor = kGlow.WithAlpha(0.8f);
    trail.endColor = kStem.WithAlpha(0.0f);
    trail.startSize = 0.14f;
    trail.endSize = 0.04f;
    RangeProjectile& flight = glob.AddComponent<RangeProjectile>();
    flight.moveSpeed = 6.0f;
    flight.destroyFX = &EnemyTemplates::SpitSplash;
    return glob;
}

GameObject& EnemyTemplates::SpitSplash(Scene& scene) {
    GameObject& splash = scene.CreateObject(kSpitSplash);
    ParticleEmitter& drops = splash.AddComponent<ParticleEmitter>();
    drops.look = ParticleLook::Spark;
    // Unlike the trail, the splash is a single throw of drops, pulled down by gravity as they
    // fade.
    drops.burstCount = 12;
    drops.lifetime = 0.35f;
    drops.speed = 2.2f;
    drops.spread = 1.0f;
    drops.gravity = 6.0f;
    drops.startColor = kGlow;
    drops.endColor = kStem.WithAlpha(0.0f);
    drops.startSize = 0.1f;
    drops.endSize = 0.03f;
    return splash;
}

GameObject& EnemyTemplates::DeathPuff(Scene& scene) {
    // Smoke sits on the root, with the flash and the sparks as children, so placing or removing
    // the root takes the whole effect along.
    GameObject& burst = scene.CreateObject(kDeathPuff);
    ParticleEmitter& smoke = burst.AddComponent<ParticleEmitter>();
    smoke.burstCount = 28;
    smoke.lifetime = 0.9f;
    smoke.speed = 2.2f;
    smoke.spread = 0.9f;
    smoke.emitBox = {0.5f, 0.6f, 0.5f};
    // Negative gravity makes the smoke drift upward, while the sparks below have a positive value
    // and fall.
    smoke.gravity = -1.0f;
    smoke.startColor = Color::FromBytes(210, 200, 230, 230);
    smoke.endColor = Color::FromBytes(120, 110, 150, 0);
    smoke.startSize = 0.45f;
    smoke.endSize = 1.1f;
    // A short bright pop at the heart of the burst, so the kill itself is seen.
    GameObject& flashObject = scene.CreateObject("EnemyPuffFlash", &burst.transform());
    flashObject.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    ParticleEmitter& flash = flashObject.AddComponent<ParticleEmitter>();
    // A few large particles that nearly double in size within 0.18 seconds read as one flash, over
    // well before the smoke has thinned.
    flash.burstCount = 4;
    flash.lifetime = 0.18f;
    flash.jitter = 0.1f;
    flash.speed = 0.3f;
    flash.spread = 1.0f;
    flash.startColor = Color::FromBytes(255, 250, 220, 230);
    flash.endColor = Color::FromBytes(255, 200, 120, 0);
    flash.startSize = 0.9f;
    flash.endSize = 1.7f;
    GameObject& sparkObject = scene.CreateObject("EnemyPuffSparks", &burst.transform());
    sparkObject.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    ParticleEmitter& sparks = sparkObject.AddComponent<ParticleEmitter>();
    sparks.look = ParticleLook::Spark;
    sparks.burstCount = 24;
    sparks.lifetime = 0.5f;
    // Faster than the smoke's 2.2, so the sparks break out of the cloud before they fade.
    sparks.speed = 3.6f;
    sparks.spread = 1.0f;
    sparks.gravity = 5.0f;
    sparks.startColor = Color::FromBytes(255, 230, 150);
    sparks.endColor = kEmber.WithAlpha(0.0f);
    sparks.startSize = 0.12f;
    sparks.endSize = 0.04f;
    return burst;
}
