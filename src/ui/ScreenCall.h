#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/SceneObject.h"
#include "ui/BaseAnimatedScreen.h"
#include "ui/ScreenState.h"

namespace hb {

/// Put on a state of an animated screen's state machine: reports Shown when the state is entered
/// (on the show animation's last state) or Hidden when it is left (on the hide animation's
/// state). Without a screen of its own it reports to the animated screen on the state machine's
/// object, and does nothing when there is none.
class ScreenCall : public engine::StateMachineBehaviour {
public:
    explicit ScreenCall(ScreenState reportState, BaseAnimatedScreen* screen = nullptr)
        : _screen(screen), _reportState(reportState) {}

    void OnStateEnter(engine::Animator& animator, const std::string& state) override;
    void OnStateExit(engine::Animator& animator, const std::string& state) override;

private:
    BaseAnimatedScreen* ScreenOf(const engine::Animator& animator) const;

    engine::ComponentRef<BaseAnimatedScreen> _screen;
    ScreenState _reportState;
};

}  // namespace hb
