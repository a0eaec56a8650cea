/*
 * Simulates a capped list of particles on the CPU and draws each as a quad. An update ages and
 * moves the living ones first, then emits new ones if playing, so new particles are drawn at their
 * birth position before they move. Stopping only ends emission, and the remaining particles live
 * out their time.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/DrawContext.h"

namespace hb::engine {

void ParticleSystem::Awake() {
    Reserve();
    if (main.playOnAwake) {
        Play();
    }
}

void ParticleSystem::Reserve() {
    particles_.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0)));
}

void ParticleSystem::Play() {
    // maxParticles is public and may have grown since Awake, so the buffer is reserved again here
    // and in Emit.
    Reserve();
    playing_ = true;
    timeSec_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) {
        particles_.clear();
    }
}

void ParticleSystem::Emit(int count) {
    Reserve();
    // Negative when the limit was lowered below the live count; the loop then adds nothing.
    const int room = main.maxParticles - ParticleCount();
    for (int i = 0; i < std::min(count, room); ++i) {
        const float angle = RandomUnit() * 2 * std::numbers::pi_v<float>;
        const Vec3 direction{std::cos(angle), std::sin(angle), 0};
        Particle particle;
        // The start lies on the same ray as the velocity, so every particle moves straight away
        // from the centre until gravity bends its path.
        particle.position = direction * (shape.radius * RandomUnit());
        particle.velocity = direction * main.startSpeed;
        particle.color = main.startColor;
        particle.size = main.startSize;
        particle.startLifetime = main.startLifetime;
        particle.remainingLifetime = main.startLifetime;
        particle.rotationDeg = RandomUnit() * 360;
        particles_.push_back(particle);
    }
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t count = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), count, out.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    const std::size_t count =
        std::min(particles.size(), static_cast<std::size_t>(std::max(main.maxParticles, 0)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
}

void ParticleSystem::Update(float dtSec) {
    // Removing the dead before emission frees their room for particles due in this same update.
    std::erase_if(particles_, [dtSec](Particle& particle) {
        particle.remainingLifetime -= dtSec;
        return particle.remainingLifetime <= 0;
    });
    for (Particle& particle : particles_) {
        // Velocity changes first, so this step's move already includes this step's gravity.
        particle.velocity = particle.velocity + main.gravity * dtSec;
        particle.position = particle.position + particle.velocity * dtSec;
    }
    if (!playing_) {
        return;
    }
    timeSec_ += dtSec;
    emitDebt_ += emission.rateOverTime * dtSec;
    // Only whole particles are emitted and the fraction carries over: 50 a second over 0.0625 s
    // owes 3.125, so 3 come now and 0.125 waits. Particles refused for lack of room are not owed
    // again.
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (timeSec_ >= main.durationSec) {
        if (main.loop) {
            // Keeps the overrun, so a 1 s loop at 1.25 s goes on from 0.25 s. The lower bound
            // keeps fmod from dividing by zero.
            timeSec_ = std::fmod(timeSec_, std::max(main.durationSec, 1e-3f));
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Draw(DrawContext& context) {
    for (const Particle& particle : particles_) {
        // The share of life left scales the alpha. SetParticles can supply any lifetimes, hence
        // the zero check here and the clamp below.
        const float life =
            particle.startLifetime > 0 ? particle.remainingLifetime / particle.startLifetime : 0.f;
        const float half = particle.size / 2;
        context.AddQuad(
            {particle.position.x - half, particle.position.y - half, particle.size, particle.size},
            particle.color.WithAlpha(particle.color.a * std::clamp(life, 0.f, 1.f)), textureId);
    }
}

}  // namespace hb::engine
