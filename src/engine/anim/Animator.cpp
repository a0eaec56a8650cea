/*
 * A state machine driven by named parameters. Update advances the current state's time, applies
 * its motion and then takes at most one transition whose conditions hold; Play jumps to a state
 * directly. Both go through Enter, which notifies the behaviours and restarts the time. States
 * must be added before transitions that name them, because names are resolved to indices on
 * adding.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <stdexcept>

#include "core/log/Logger.h"
#include "engine/core/SafeCall.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

namespace {

// CurrentState returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;

}  // namespace

void Animator::AddParameter(std::string name, ParameterType type) {
    // Values start at 0: bools are false and triggers unset.
    parameters_.push_back({std::move(name), type, 0});
}

Animator::State& Animator::AddState(std::string name, float lengthSec, bool loop) {
    states_.push_back({std::move(name), lengthSec, loop, nullptr, {}});
    // The first state added becomes the default until SetDefaultState picks another.
    if (default_ < 0) {
        default_ = 0;
    }
    return states_.back();
}

void Animator::AddTransition(std::string from, std::string to, std::vector<Condition> conditions,
                             bool hasExitTime) {
    // An empty `from` means any state and is stored as -1. StateIndex also gives -1 for an unknown
    // name, so the check below tests the name as well.
    const int fromIndex = from.empty() ? -1 : StateIndex(from);
    const int toIndex = StateIndex(to);
    if ((!from.empty() && fromIndex < 0) || toIndex < 0) {
        throw std::invalid_argument("Animator transition '" + from + "' -> '" + to +
                                    "' names an unknown state");
    }
    // Update tries transitions in the order they were added, so an earlier one has priority.
    transitions_.push_back({fromIndex, toIndex, std::move(conditions), hasExitTime});
}

void Animator::SetDefaultState(std::string_view name) {
    const int index = StateIndex(name);
    if (index < 0) {
        throw std::invalid_argument("Animator has no state '" + std::string(name) + "'");
    }
    default_ = index;
}

Animator::Parameter* Animator::Find(std::string_view name, ParameterType type) {
    return const_cast<Parameter*>(static_cast<const Animator&>(*this).Find(name, type));
}

const Animator::Parameter* Animator::Find(std::string_view name, ParameterType type) const {
    for (const Parameter& parameter : parameters_) {
        // Name and type must both match: SetBool on a Float parameter logs a warning and changes
        // nothing.
        if (parameter.name == name && parameter.type == type) {
            return &parameter;
        }
    }
    Logger::Warning("[Animator] No parameter '" + std::string(name) + "' on '" + Object().Name() + "'");
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* parameter = Find(name, ParameterType::Bool)) {
        parameter->value = value ? 1.f : 0.f;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* parameter = Find(name, ParameterType::Bool);
    return parameter != nullptr && parameter->value != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* parameter = Find(name, ParameterType::Float)) {
        parameter->value = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* parameter = Find(name, ParameterType::Float);
    return parameter != nullptr ? parameter->value : 0.f;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* parameter = Find(name, ParameterType::Trigger)) {
        // Stays set until a transition that names it is taken or ResetTrigger clears it.
        parameter->value = 1;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* parameter = Find(name, ParameterType::Trigger)) {
        parameter->value = 0;
    }
}

int Animator::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Animator::Play(std::string_view state) {
    const int index = StateIndex(state);
    if (index < 0) {
        Logger::Warning("[Animator] No state '" + std::string(state) + "' on '" + Object().Name() + "'");
        return false;
    }
    // Playing the current state restarts it, with its exit and enter notifications.
    Enter(index);
    return true;
}

const std::string& Animator::CurrentState() const {
    return current_ >= 0 ? states_[current_].name : kNoState;
}

float Animator::NormalizedTime() const {
    if (current_ < 0 || states_[current_].lengthSec <= 0) {
        return 0;
    }
    // Not wrapped for loops: a 2 s state reads 2.5 after 5 s.
    return timeSec_ / states_[current_].lengthSec;
}

void Animator::OnEnable() {
    // Only the first enabling with a default enters it; later ones resume the state and time
    // already reached.
    if (current_ < 0 && default_ >= 0) {
        Enter(default_);
    }
}

void Animator::Update(float dtSec) {
    if (current_ < 0) {
        return;
    }
    timeSec_ += dtSec * speed;
    // Sampled before the transitions are checked, so the old state's motion gets this frame's time
    // even if the state is left right after.
    Sample();
    for (const Transition& transition : transitions_) {
        // A transition from any state skips its own target; otherwise a bool that stays true would
        // restart the state on each update. One that explicitly names the same state at both ends
        // may still re-enter it.
        const bool fromHere =
            transition.from == current_ || (transition.from < 0 && transition.to != current_);
        if (fromHere && Holds(transition)) {
            // Triggers are cleared before Enter, so one set again by a behaviour during the change
            // is kept. Triggers that the taken transition doesn't name stay set.
            for (const Condition& condition : transition.conditions) {
                for (Parameter& parameter : parameters_) {
                    if (parameter.name == condition.parameter && parameter.type == ParameterType::Trigger) {
                        parameter.value = 0;  // used up
                    }
                }
            }
            Enter(transition.to);
            // Leaving here matters: the remaining transitions would be tested against the new
            // state within the same update.
            return;
        }
    }
}

bool Animator::Holds(const Transition& transition) {
    // Since the time isn't wrapped, a looping state passes this check from the end of its first
    // round onwards.
    if (transition.hasExitTime && NormalizedTime() < 1) {
        return false;
    }
    // All conditions must hold, and an empty list holds at once. Testing a trigger doesn't use it
    // up; Update does that once the whole transition has passed.
    for (const Condition& condition : transition.conditions) {
        const Parameter* parameter = nullptr;
        for (const Parameter& candidate : parameters_) {
            if (candidate.name == condition.parameter) {
                parameter = &candidate;
            }
        }
        if (parameter == nullptr) {
            Logger::Warning("[Animator] No parameter '" + condition.parameter + "' on '" + Object().Name() +
                            "'");
            return false;
        }
        bool holds = false;
        switch (condition.mode) {
            case Condition::Mode::If:
                // Bools and triggers share the float storage, so any non-zero value counts as set.
                holds = parameter->value != 0;
                break;
            case Condition::Mode::IfNot:
                holds = parameter->value == 0;
                break;
            case Condition::Mode::Greater:
                holds = parameter->value > condition.threshold;
                break;
            case Condition::Mode::Less:
                holds = parameter->value < condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::Enter(int state) {
    // Exit behaviours run while `current_` still names the old state; on the very first entry
    // there is none to leave.
    if (current_ >= 0) {
        const State& leaving = states_[current_];
        for (const auto& behaviour : leaving.behaviours) {
            SafeCall("OnStateExit", Object().Name(), [&] { behaviour->OnStateExit(*this, leaving.name); });
        }
    }
    current_ = state;
    timeSec_ = 0;
    // The first position is applied before the enter behaviours run, so they find the new state's
    // motion already in place.
    Sample();
    const State& entered = states_[current_];
    for (const auto& behaviour : entered.behaviours) {
        SafeCall("OnStateEnter", Object().Name(), [&] { behaviour->OnStateEnter(*this, entered.name); });
    }
}

void Animator::Sample() {
    const State& state = states_[current_];
    if (!state.motion) {
        return;
    }
    // A state without length is held at its end position.
    float position = 1;
    if (state.lengthSec > 0) {
        const float normalized = timeSec_ / state.lengthSec;
        // At 2.25 rounds a looping state is at 0.25, while any other stays at 1. Using floor also
        // wraps negative times: -0.25 becomes 0.75.
        position = state.loop ? normalized - std::floor(normalized) : std::min(normalized, 1.f);
    }
    SafeCall("Animator motion", Object().Name(), [&] { state.motion(position); });
}

}  // namespace hb::engine
