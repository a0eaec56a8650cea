/*
 * Registers three procedural motions, each a function from the phase t (0 to 1) to a pose, and
 * maps the animation states to them.
 */
#include "scene/KeeperMotions.h"

#include <cmath>
#include <numbers>

#include "effects/AnimationNames.h"

namespace hb {

using engine::SkeletonAnimation;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// 0 -> 1 -> 0 over one period, eased at both ends.
float Breath(float t) { return 0.5f - 0.5f * std::cos(2 * kPi * t); }

}  // namespace

engine::CharacterAnimationMapper KeeperMotions::AddTo(SkeletonAnimation& skeleton, Style style) {
    // Vertical swing at rest as a share of moveScale: a flyer drifts 0.35 of it up and down, a
    // walker stays put.
    const float hover = style == Style::Flyer ? 0.35f : 0.f;
    skeleton.AddAnimation({Rest, RestSec, [hover](float t, float moveScale) {
                               return SkeletonAnimation::Pose{
                                   {0, hover * moveScale * std::sin(2 * kPi * t)}, 1 + 0.03f * Breath(t), 0};
                           }});
    skeleton.AddAnimation(
        {Hop, 0.45f, [](float t, float moveScale) {
             // Squashed as it leaves and lands, stretched at the top.
             const float squash = 0.06f * std::cos(2 * kPi * t);
             // Scale runs from 0.94 at t = 0 to 1.06 at t = 0.5 and back, while the height peaks
             // halfway.
             return SkeletonAnimation::Pose{{0, moveScale * std::sin(kPi * t)}, 1 - squash, 0};
         }});
    skeleton.AddAnimation({Wave, 0.9f, [](float t, float moveScale) {
                               // Shrinks the two bounces and the two rocking swings to nothing, so
                               // the wave ends in a neutral pose.
                               const float fade = 1 - t;
                               return SkeletonAnimation::Pose{
                                   {0, 0.4f * moveScale * std::abs(std::sin(2 * kPi * t)) * fade},
                                   1,
                                   10 * std::sin(4 * kPi * t) * fade};
                           }});
    engine::CharacterAnimationMapper mapper;
    mapper.Map(AnimationNames::idle, Rest, true);
    mapper.Map(AnimationNames::clickedAction, Hop, false);
    mapper.Map(AnimationNames::welcomeAction, Wave, false);
    return mapper;
}

}  // namespace hb
