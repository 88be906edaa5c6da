#pragma once

#include <cstdint>
#include <vector>

#include "core/Color.h"
#include "core/Types.h"
#include "platform/object/Component.h"

// How a particle is drawn: a soft round puff (smoke, dust, cloud) or a small hard spark.
enum class ParticleLook { Puff, Spark };

// A small particle effect: a burst when its object is switched on and, optionally, a steady
// stream. Particles are simulated here, headless; the front end only draws them. The number
// emitted follows the graphics quality level. While enabled on an active object it is in its
// scene's render list.
class ParticleEmitter : public Component {
public:
    struct Particle {
        Vec3 position{0.0f};
        Vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float sizeScale = 1.0f;
        // A per-particle value in [0, 1] that the renderer uses to vary the look.
        float variant = 0.0f;
    };

    ParticleLook look = ParticleLook::Puff;
    // Emitted at once each time the object is switched on.
    int burstCount = 12;
    // Particles per second of steady emission; 0 emits bursts only.
    float emissionRate = 0.0f;
    float lifetime = 0.8f;
    // Each particle's lifetime, speed and size vary by up to this fraction.
    float jitter = 0.3f;
    float speed = 2.0f;
    Vec3 direction{0.0f, 1.0f, 0.0f};
    // 0 sends every particle along `direction`; 1 spreads them over the whole sphere.
    float spread = 0.6f;
    // Particles start anywhere in this box around the object (local axes).
    Vec3 emitBox{0.0f};
    // Downward acceleration in units per second squared; negative rises.
    float gravity = 0.0f;
    // Fraction of the velocity lost per second.
    float drag = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    // Share of its life a particle takes to fade in from clear (soft edges for a steady cloud).
    float fadeIn = 0.0f;
    float startSize = 0.3f;
    float endSize = 0.6f;
    // Particles that move with the object (a cloud carried along) rather than stay where made.
    bool simulateInLocalSpace = false;
    // Fills the stream at once, as if it had been running for a whole lifetime.
    bool prewarm = false;
    bool useUnscaledTime = false;
    // A burst-only effect removes its object once its last particle has faded.
    bool destroyWhenDone = true;
    int maxParticles = 512;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Emit(int count);
    const std::vector<Particle>& Particles() const { return particles_; }
    // Colour and size of a particle at its age.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    // The world position of a particle, whichever space it lives in.
    Vec3 WorldPosition(const Particle& particle) const;

    // Share of the asked particles emitted at each quality level (Low, Medium, High).
    static float DensityForQuality(int qualityLevel);

private:
    void Simulate(float deltaTime);
    float Jittered(float value);
    static uint32_t StreamStart(uint32_t emitterNumber);
    float NextUnit();
    Vec3 RandomDirection();

    std::vector<Particle> particles_;
    float streamDebt_ = 0.0f;
    bool emittedAny_ = false;
    uint32_t randomState_ = 0;
};
