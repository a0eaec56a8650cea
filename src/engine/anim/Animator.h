#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"

namespace hb::engine {

/// A state machine that plays motions: states, transitions guarded by parameters (bool, float,
/// trigger), and behaviours told when a state is entered or left.
///
/// Every Update advances the current state's time and then takes at most one transition: the
/// first in order of adding whose source is the current state (or any state) and whose
/// conditions all hold; triggers it tests are used up. A transition with an exit time also
/// waits for the state's motion to reach its end. The default state is entered when the
/// animator is first enabled. Unknown parameters are reported with a warning and read as false.
class Animator : public Cloneable<Animator> {
public:
    enum class ParameterType : std::uint8_t { Bool, Float, Trigger };

    struct Condition {
        enum class Mode : std::uint8_t { If, IfNot, Greater, Less };
        std::string parameter;
        Mode mode = Mode::If;  // If holds for a set bool or a pending trigger
        float threshold = 0;   // Greater / Less
    };

    struct State {
        std::string name;
        float lengthSec = 0;  // 0: a still state with no end
        bool loop = false;
        /// Called every update with the normalized time (0..1, wrapped when looping).
        std::function<void(float)> motion;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };

    Animator() = default;
    Animator(const Animator& other) = default;

    void AddParameter(std::string name, ParameterType type);
    /// The first state added is the default one.
    State& AddState(std::string name, float lengthSec = 0, bool loop = false);
    /// `from` empty: from any state (except the target itself).
    void AddTransition(std::string from, std::string to, std::vector<Condition> conditions,
                       bool hasExitTime = false);
    void SetDefaultState(std::string_view name);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// Enters `state` at once (exit and enter behaviours run); false for an unknown state.
    bool Play(std::string_view state);
    /// The current state's name; empty before the first enable.
    const std::string& CurrentState() const;
    bool IsInState(std::string_view name) const { return CurrentState() == name; }
    /// Time in the current state over its length; grows past 1 when not looping.
    float NormalizedTime() const;

    float speed = 1;

protected:
    void OnEnable() override;
    void Update(float dtSec) override;

private:
    struct Parameter {
        std::string name;
        ParameterType type;
        float value = 0;  // bools and triggers: 0 or 1
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
    };

    Parameter* Find(std::string_view name, ParameterType type);
    const Parameter* Find(std::string_view name, ParameterType type) const;
    int StateIndex(std::string_view name) const;
    bool Holds(const Transition& transition);
    void Enter(int state);
    void Sample();

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int default_ = -1;
    int current_ = -1;
    float timeSec_ = 0;
};

}  // namespace hb::engine
