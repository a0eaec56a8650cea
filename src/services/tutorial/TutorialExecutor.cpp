/*
 * Runs the script as a chain: `PlayStep` arms the executors with a completion, the completion
 * calls `EndStep`, and that calls `PlayStep` for the next step. When conditions are already met,
 * the whole chain runs nested inside the first call. The `_playing` serial tells a current report
 * from a stale one.
 */
#include "services/tutorial/TutorialExecutor.h"

#include <stdexcept>

#include "core/log/Logger.h"
#include "statistic/AllStats.h"

namespace hb {

TutorialExecutor::TutorialExecutor(std::vector<std::unique_ptr<ITutorialStepExecutor>> executors,
                                   std::shared_ptr<const BalanceData> balance, StateSource state)
    : _executors(std::move(executors)), _balance(std::move(balance)), _state(std::move(state)) {}

const TutorialStep& TutorialExecutor::StepOf(const std::string& stepId) const {
    const auto found = _balance->Tutorial.find(stepId);
    if (found == _balance->Tutorial.end()) {
        throw std::out_of_range("[Tutorial] step '" + stepId + "' is not in the balance");
    }
    return found->second;
}

void TutorialExecutor::StartTutorial() {
    const PlayerState& state = _state();
    if (state.TutorialComplete) {
        return;
    }
    // An empty stored id counts as no progress, just like an absent one.
    const std::string stepId =
        state.TutorialStep.value_or("").empty() ? _balance->Common.StartTutorialStep : *state.TutorialStep;
    PlayStep(stepId, StepOf(stepId));
}

void TutorialExecutor::PlayStep(const std::string& stepId, const TutorialStep& tutorialStep) {
    // The first step plays as 1, its end makes the serial 2 and the next step plays as 3, so a
    // late report carrying 1 is ignored.
    const std::uint64_t serial = ++_playing;
    // Announced before arming, since an executor may complete the step at once and `StepDone` must
    // follow its announcement.
    StepStated(tutorialStep);
    const std::function<void()> completion = [this, serial, stepId, step = tutorialStep] {
        if (serial != _playing) {
            return;  // that step has ended already
        }
        ++_playing;
        EndStep(stepId, step);
    };
    for (const std::unique_ptr<ITutorialStepExecutor>& executor : _executors) {
        if (serial != _playing) {
            break;  // met at once: the next step owns the executors now
        }
        executor->Execute(tutorialStep.Done, completion);
    }
}

void TutorialExecutor::EndStep(const std::string& stepId, const TutorialStep& step) {
    Logger::Info("[Tutorial] End step " + stepId);
    AllStats::ReportTutorialStepDone(stepId);
    StepDone();
    PlayerState& state = _state();
    if (step.NextStep.empty()) {
        state.TutorialComplete = true;
        return;
    }
    // Between milestones the stored step stays behind. With A, B, C where only A is a milestone,
    // stopping during C resumes at B.
    if (step.IsMilestone) {
        state.TutorialStep = step.NextStep;
    }
    PlayStep(step.NextStep, StepOf(step.NextStep));
}

}  // namespace hb
