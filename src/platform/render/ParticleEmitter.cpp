/*
 * Runs a particle effect from burst to last fade. Enabling it lists it for drawing, emits the
 * burst and may run the stream ahead; each Update then ages and moves the live particles, drops
 * the expired ones and emits what the steady rate owes. New particles come from Emit, which stops
 * at maxParticles and draws its variation from the emitter's own random state.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"

float ParticleEmitter::DensityForQuality(int qualityLevel) {
    static constexpr float kDensity[] = {0.4f, 0.7f, 1.0f};
    return kDensity[std::clamp(qualityLevel, 0, 2)];
}

void ParticleEmitter::OnEnable() {
    scene().renderList().Register(*this);
    // Effects draw from their own sequence, so a seeded run's game randomness does not depend
    // on how many particles the quality level asked for; the sequence follows from the effect's
    // place in the scene's order, so a seeded run repeats on every build.
    if (randomState_ == 0) randomState_ = StreamStart(scene().renderList().NumberEmitter());
    // Particles left from before a disable stay in the list and live on; only the test for being
    // done starts over.
    emittedAny_ = false;
    const float density = DensityForQuality(app().QualityLevel());
    // Rounding up keeps small bursts alive at low quality: at 0.4, a burst of 12 gives 5 and a
    // burst of 1 still gives 1.
    Emit(static_cast<int>(std::ceil(static_cast<float>(burstCount) * density)));
    if (prewarm && emissionRate > 0.0f) {
        constexpr int kWarmSteps = 30;
        // Short steps spread the particles over all ages; one long step would emit the whole
        // stream together at age 0.
        for (int i = 0; i < kWarmSteps; ++i) Simulate(lifetime / kWarmSteps);
    }
}

void ParticleEmitter::OnDisable() {
    scene().renderList().Unregister(*this);
}

void ParticleEmitter::Update() {
    Simulate(useUnscaledTime ? time().UnscaledDeltaTime() : time().DeltaTime());
    // Without emittedAny_, an effect with no burst would remove its object before anything had
    // called Emit.
    if (destroyWhenDone && emissionRate <= 0.0f && emittedAny_ && particles_.empty()) {
        scene().Destroy(gameObject());
    }
}

void ParticleEmitter::Simulate(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        particle.velocity.y -= gravity * deltaTime;
        // Held at 0 so that a long frame stops a particle rather than reversing it: drag 5 over
        // 0.3 s would give -0.5.
        particle.velocity *= std::max(0.0f, 1.0f - drag * deltaTime);
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emissionRate > 0.0f) {
        streamDebt_ += emissionRate * DensityForQuality(app().QualityLevel()) * deltaTime;
        const int due = static_cast<int>(streamDebt_);
        // The fraction carries over: 20 per second at full density and 0.016 s steps owes 0.32 a
        // step, so the fourth step emits one and keeps 0.28. Particles that maxParticles turns
        // away are not owed later.
        streamDebt_ -= static_cast<float>(due);
        Emit(due);
    }
}

void ParticleEmitter::Emit(int count) {
    const Vec3 origin = simulateInLocalSpace ? Vec3(0.0f) : transform().Position();
    const Quat rotation = simulateInLocalSpace ? kIdentityRotation : transform().Rotation();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle particle;
        // emitBox holds full widths: 2 gives offsets from -1 to just under 1.
        const Vec3 boxPoint{(NextUnit() - 0.5f) * emitBox.x, (NextUnit() - 0.5f) * emitBox.y,
                            (NextUnit() - 0.5f) * emitBox.z};
        particle.position = origin + rotation * boxPoint;
        particle.velocity = rotation * RandomDirection() * Jittered(speed);
        // The floor keeps the divisions by lifetime in ColorOf and SizeOf away from zero.
        particle.lifetime = std::max(0.05f, Jittered(lifetime));
        particle.sizeScale = Jittered(1.0f);
        particle.variant = NextUnit();
        particles_.push_back(particle);
        emittedAny_ = true;
    }
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    Color color = Lerp(startColor, endColor, t);
    // With fadeIn at 0.2, a particle a tenth through its life shows half its alpha.
    if (fadeIn > 0.0f && t < fadeIn) color.a *= t / fadeIn;
    return color;
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return (startSize + (endSize - startSize) * t) * particle.sizeScale;
}

Vec3 ParticleEmitter::WorldPosition(const Particle& particle) const {
    return simulateInLocalSpace ? transform().TransformPoint(particle.position) : particle.position;
}

float ParticleEmitter::Jittered(float value) {
    return value * (1.0f + jitter * (NextUnit() * 2.0f - 1.0f));
}

// Neighbouring numbers mixed into unrelated starting states (a 32-bit finalizer); xorshift
// must not start at 0.
uint32_t ParticleEmitter::StreamStart(uint32_t emitterNumber) {
    uint32_t state = emitterNumber * 0x9E3779B9u;
    state ^= state >> 16;
    state *= 0x85EBCA6Bu;
    state ^= state >> 13;
    state *= 0xC2B2AE35u;
    state ^= state >> 16;
    // The set bit also keeps the state apart from 0, which OnEnable takes to mean not yet started.
    return state | 1u;
}

float ParticleEmitter::NextUnit() {
    // xorshift32: cheap, and plenty for where a puff of smoke goes.
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(randomState_ >> 8) / static_cast<float>(1u << 24);
}

Vec3 ParticleEmitter::RandomDirection() {
    const Vec3 axis = glm::length(direction) > 0.0f ? glm::normalize(direction) : Vec3(0.0f, 1.0f, 0.0f);
    const Vec3 random{NextUnit() * 2.0f - 1.0f, NextUnit() * 2.0f - 1.0f, NextUnit() * 2.0f - 1.0f};
    const Vec3 mixed = axis + random * (spread * 2.0f);
    // The random part can nearly cancel the axis, and a vector of no length cannot be normalized.
    return glm::length(mixed) > 1e-4f ? glm::normalize(mixed) : axis;
}
