/*
 * Carries the tutorial engine's step events into the overlay: values go into the observables, and
 * the manager shows or hides the dialog.
 */
#include "ui/TutorialModel.h"

#include "core/text/Formatter.h"
#include "ui/SimpleGuiManager.h"

namespace hb {

TutorialModel::TutorialModel(TutorialExecutor& tutorial, SimpleGuiManager& guiManager)
    : _guiManager(guiManager) {
    _subscriptions.push_back(
        tutorial.StepStated.Subscribe([this](const TutorialStep& step) { OnStepStarted(step); }));
    _subscriptions.push_back(tutorial.StepDone.Subscribe([this] { OnStepDone(); }));
}

void TutorialModel::OnStepStarted(const TutorialStep& step) {
    _currentStep = &step;
    _message.Set(Formatter::FormatLocalizedString(step.Message));
    _blockInput.Set(step.BlockInput);
    _showHint.Set(step.MarkElement);
    // Comes last, so the overlay opens with the new step's values already set.
    _guiManager.Show<TutorialModel>(true);
}

void TutorialModel::OnStepDone() {
    _guiManager.Close<TutorialModel>();
    _onStepDone.Invoke();
}

}  // namespace hb
