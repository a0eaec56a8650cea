/*
 * Defines three procedural keeper animations and switches between them on one skeleton. The
 * constructor registers each as a function from time and moveScale to a pose, so the names used
 * later must match those added here. The hop and the wave are one-shots that go through PlayOnce,
 * which hands back to the looping rest.
 */
#include "views/scene/KeeperAnimator.h"

#include <cmath>
#include <numbers>

namespace hb {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// 0 -> 1 -> 0 over one period, eased at both ends.
float Breath(float t) { return 0.5f - 0.5f * std::cos(2 * kPi * t); }

}  // namespace

KeeperAnimator::KeeperAnimator(engine::SkeletonAnimation& skeleton, Style style) : _skeleton(skeleton) {
    // Captured by value because the lambda outlives the constructor. At 0 a Walker keeps its
    // height and only breathes.
    const float hover = style == Style::Flyer ? 0.35f : 0.f;
    skeleton.AddAnimation({RestAnimation, RestSec, [hover](float t, float moveScale) {
                               return engine::SkeletonAnimation::Pose{
                                   {0, hover * moveScale * std::sin(2 * kPi * t)}, 1 + 0.03f * Breath(t), 0};
                           }});
    skeleton.AddAnimation({HopAnimation, 0.45f, [](float t, float moveScale) {
                               // Height goes 0, 1, 0, while the scale goes 0.94 at t = 0, 1.06 at
                               // t = 0.5 and 0.94 at t = 1.
                               const float hop = std::sin(kPi * t);
                               // Squashed as it leaves and lands, stretched at the top.
                               const float squash = 0.06f * std::cos(2 * kPi * t);
                               return engine::SkeletonAnimation::Pose{{0, moveScale * hop}, 1 - squash, 0};
                           }});
    skeleton.AddAnimation({WaveAnimation, 0.9f, [](float t, float moveScale) {
                               // Fading to 0 brings the wave to a standstill at t = 1. The two
                               // bounces peak near 0.3 and 0.1 of moveScale.
                               const float fade = 1 - t;
                               return engine::SkeletonAnimation::Pose{
                                   {0, 0.4f * moveScale * std::abs(std::sin(2 * kPi * t)) * fade},
                                   1,
                                   10 * std::sin(4 * kPi * t) * fade};
                           }});
}

void KeeperAnimator::OnEnable() {
    Object().Invoke(WelcomeDelaySec, [this] { SetWelcome(); });
}

void KeeperAnimator::SetIdle() {
    if (engine::SkeletonAnimation* skeleton = _skeleton.Get()) {
        skeleton->SetAnimation(RestAnimation, true);
    }
}

void KeeperAnimator::SetClicked() { PlayOnce(HopAnimation); }

void KeeperAnimator::SetWelcome() { PlayOnce(WaveAnimation); }

void KeeperAnimator::PlayOnce(const char* animation) {
    if (engine::SkeletonAnimation* skeleton = _skeleton.Get()) {
        skeleton->SetAnimation(animation, false);
        // Must follow SetAnimation: rest waits behind the one-shot and loops from its end.
        skeleton->QueueAnimation(RestAnimation, true);
    }
}

}  // namespace hb
