#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "core/math/Color.h"
#include "core/math/Vec3.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"

namespace hb::engine {

/// One particle, in the particle system's local space.
struct Particle {
    Vec3 position;
    Vec3 velocity;  // local units per second
    Color color;
    float size = 1;  // local units
    float startLifetime = 1;
    float remainingLifetime = 1;  // seconds; at 0 or below the particle dies on the next update
    float rotationDeg = 0;
};

/// Emits, moves and draws particles (bursts of hearts and sparkles). Particles fly out from a
/// circle of `shape.radius` in random directions, with a constant start lifetime, speed,
/// size and colour; they fade out over their life. The buffer is reserved to maxParticles,
/// so emitting allocates nothing.
class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    struct MainModule {
        float durationSec = 1;
        bool loop = false;
        float startLifetime = 1;  // seconds, the same for every particle
        float startSpeed = 2;
        float startSize = 0.3f;
        Color startColor;
        Vec3 gravity;  // local units per second squared
        int maxParticles = 200;
        bool playOnAwake = false;
    };
    struct EmissionModule {
        float rateOverTime = 0;  // particles a second while playing
    };
    struct ShapeModule {
        float radius = 0;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    /// Texture the particles are drawn with; 0: plain squares.
    int textureId = 0;

    /// Starts the duration again and emits over time; particles alive stay.
    void Play();
    /// Stops emitting; with `clear`, removes the particles too.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    /// Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    bool IsPlaying() const { return playing_; }
    /// Emits `count` particles at once (up to maxParticles alive), playing or not.
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Copies up to out.size() live particles into `out`; returns how many.
    int GetParticles(std::span<Particle> out) const;
    /// Replaces the live particles with `particles` (at most maxParticles).
    void SetParticles(std::span<const Particle> particles);
    void SetRandomSeed(std::uint32_t seed) { random_.seed(seed); }

protected:
    void Awake() override;
    void Update(float dtSec) override;
    void Draw(DrawContext& context) override;

private:
    float RandomUnit() { return std::uniform_real_distribution<float>(0, 1)(random_); }
    void Reserve();

    std::vector<Particle> particles_;
    std::minstd_rand random_{7};
    float timeSec_ = 0;
    float emitDebt_ = 0;  // fractional particles owed by the emission rate
    bool playing_ = false;
};

}  // namespace hb::engine
