#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/BalanceData.h"
#include "core/data/PlayerState.h"
#include "core/data/TutorialStep.h"
#include "core/reactive/Event.h"
#include "services/tutorial/ITutorialStepExecutor.h"

namespace hb {

/// Plays the tutorial script of the balance one step at a time: announces the step, arms the
/// step executors on its trigger, and when one of them reports the condition met, ends the
/// step (log, analytics, `StepDone`), stores progress at milestones and plays the next step.
/// A step ends once: later reports for it, from any of its executors, are ignored.
class TutorialExecutor {
public:
    /// The live player state: after a prestige reset, the new one.
    using StateSource = std::function<PlayerState&()>;

    TutorialExecutor(std::vector<std::unique_ptr<ITutorialStepExecutor>> executors,
                     std::shared_ptr<const BalanceData> balance, StateSource state);

    /// Resumes at the stored step, or begins at the balance's first step; nothing once the
    /// tutorial is complete. Throws std::out_of_range naming a step the script lacks.
    void StartTutorial();
    void PlayStep(const std::string& stepId, const TutorialStep& tutorialStep);

    /// A step starts (argument: the step).
    Event<const TutorialStep&> StepStated;
    /// The step being played has ended; raised before the next one starts.
    Event<> StepDone;

private:
    const TutorialStep& StepOf(const std::string& stepId) const;
    void EndStep(const std::string& stepId, const TutorialStep& step);

    std::vector<std::unique_ptr<ITutorialStepExecutor>> _executors;
    std::shared_ptr<const BalanceData> _balance;
    StateSource _state;
    std::uint64_t _playing = 0;  // serial of the step being played; bumped when it starts and ends
};

}  // namespace hb
