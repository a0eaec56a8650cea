/*
 * Assembles the tutorial from services that must already stand in `ServiceHolder`, publishes it
 * there and reports completion. Steps and input blocking meet only through the events of
 * `TutorialExecutor`, which write and clear the shared `InputReceiver` id.
 */
#include "services/tutorial/InitTutorialTask.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "initialization/ServiceHolder.h"
#include "services/logic/LogicService.h"
#include "services/tutorial/InputReceiver.h"
#include "services/tutorial/InterfaceExecutor.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "services/tutorial/PlaceTakenExecutor.h"
#include "services/tutorial/TutorialExecutor.h"
#include "services/tutorial/WaitCurrencyExecutor.h"

namespace hb {

void InitTutorialTask::Start() {
    std::shared_ptr<LogicService> logic = ServiceHolder::Logic();
    if (!logic || !ServiceHolder::Balance()) {
        throw std::logic_error("InitTutorialTask needs the logic service: build it first");
    }
    InterfaceMarkersHolder& holder = InterfaceMarkersHolder::Instance();
    std::vector<std::unique_ptr<ITutorialStepExecutor>> executors;
    // `TutorialExecutor` arms these in this order, and a condition that one of them finds already
    // met ends the step before the later ones are armed for it.
    executors.push_back(std::make_unique<PlaceTakenExecutor>(logic->Generators()));
    executors.push_back(std::make_unique<WaitCurrencyExecutor>(logic->CurrencyModule()));
    executors.push_back(std::make_unique<InterfaceExecutor>(holder));
    // The live state, so that progress after a prestige reset lands in the state that is saved.
    auto tutorial = std::make_shared<TutorialExecutor>(std::move(executors), ServiceHolder::Balance(),
                                                       [logic]() -> PlayerState& { return *logic->State(); });
    // Bound before the tutorial is published, so the first step announced is already covered.
    BindInputBlocking(*tutorial);
    ServiceHolder::Tutorial() = tutorial;
    Complete();
}

void InitTutorialTask::BindInputBlocking(TutorialExecutor& tutorial) {
    tutorial.StepStated.Add([](const TutorialStep& step) {
        if (step.BlockInput) {
            InputReceiver::Reciever() = step.MarkElement;
        }
    });
    // `StepDone` is raised before the next `StepStated`, so this clears the old id without wiping
    // the one the next step sets.
    tutorial.StepDone.Add([] { InputReceiver::Reciever().clear(); });
}

}  // namespace hb
