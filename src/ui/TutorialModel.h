#pragma once

#include <string>
#include <vector>

#include "core/data/TutorialStep.h"
#include "core/reactive/Event.h"
#include "core/reactive/Observable.h"
#include "core/reactive/Subscription.h"
#include "services/tutorial/TutorialExecutor.h"
#include "ui/IViewModel.h"

namespace hb {

class SimpleGuiManager;

/// The model of the tutorial overlay: the running step's message and marked element. The
/// overlay opens as a dialog when a step starts and closes when it is done. The tutorial engine
/// must outlive it.
class TutorialModel : public IViewModel {
public:
    TutorialModel(TutorialExecutor& tutorial, SimpleGuiManager& guiManager);

    /// The current step's message, translated.
    Observable<std::string>& Message() { return _message; }
    /// Marker id of the element to point at; empty for none.
    Observable<std::string>& ShowHint() { return _showHint; }
    /// The current step blocks input outside its marked element.
    Observable<bool>& BlockInput() { return _blockInput; }
    /// The step on show, or nullptr before the first.
    const TutorialStep* CurrentStep() const { return _currentStep; }
    /// Raised after the overlay was closed for a finished step.
    Event<>& onStepDone() { return _onStepDone; }

    void OnStepStarted(const TutorialStep& step);
    void OnStepDone();

private:
    SimpleGuiManager& _guiManager;
    Observable<std::string> _message;
    Observable<std::string> _showHint;
    Observable<bool> _blockInput{false};
    const TutorialStep* _currentStep = nullptr;  // a step of the balance, which lives for the run
    Event<> _onStepDone;
    std::vector<Subscription> _subscriptions;
};

}  // namespace hb
