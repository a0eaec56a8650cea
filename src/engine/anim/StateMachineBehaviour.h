#pragma once

#include <functional>
#include <string>

namespace hb::engine {

class Animator;

/// Attached to an Animator state: told when the state is entered and left.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const std::string& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const std::string& /*state*/) {}
};

/// A behaviour that calls back, e.g. a screen that reports "shown" when its "Shown" state is
/// entered and "hidden" when its "Hidden" state is.
class StateCallbackBehaviour : public StateMachineBehaviour {
public:
    using Callback = std::function<void(Animator&, const std::string&)>;

    StateCallbackBehaviour(Callback onEnter, Callback onExit = nullptr)
        : onEnter_(std::move(onEnter)), onExit_(std::move(onExit)) {}

    void OnStateEnter(Animator& animator, const std::string& state) override {
        if (onEnter_) {
            onEnter_(animator, state);
        }
    }
    void OnStateExit(Animator& animator, const std::string& state) override {
        if (onExit_) {
            onExit_(animator, state);
        }
    }

private:
    Callback onEnter_;
    Callback onExit_;
};

}  // namespace hb::engine
