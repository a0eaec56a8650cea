#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/ShopCategoryItem.h"
#include "core/data/Trigger.h"
#include "core/reactive/Subscription.h"
#include "services/tutorial/PressableMarker.h"

namespace hb {

class AutoPlayer;
class InterfaceMarkersHolder;
class LogicService;
class TutorialExecutor;

/// The simulated player's way through the tutorial, doing what the step being played asks as a
/// player reading its message would: for a currency step it collects and saves, for a building
/// step it builds the place once it can pay, for a button step it presses the marked element, and
/// for the marker of a shop card (`IInterfaceMarker::ShopCardPrefix` and the item id) it buys the
/// item first. Stands in for the screens: registers a pressable marker for every element a step
/// of the balance waits for. Create it before the tutorial starts; the logic, the tutorial and the
/// player that collects must outlive it.
class TutorialFollower {
public:
    TutorialFollower(LogicService& logic, TutorialExecutor& tutorial, InterfaceMarkersHolder& markers,
                     AutoPlayer& collector);

    /// A step is being played.
    bool Running() const { return _step.has_value(); }
    /// The step's action can be done now: a press, or a build or purchase the wallet and the
    /// stores waiting to be collected can pay.
    bool CanAct() const;
    /// Collects every store and does the actions of the steps, one step after another, until a
    /// step waits for something.
    void Act();

private:
    /// Does the step's action; false when it has to wait.
    bool ActOnStep(const Trigger& step);
    /// The shop item a button step buys; nullptr for other steps.
    const ShopCategoryItem* PurchasedItem(const Trigger& step) const;
    /// Whether the wallet, with every store collected, pays `price` in `currency`.
    bool Affordable(const std::string& currency, double price) const;
    PressableMarker* Marker(const std::string& id);

    LogicService& _logic;
    AutoPlayer& _collector;
    std::vector<std::unique_ptr<PressableMarker>> _markers;
    std::optional<Trigger> _step;  // of the step being played
    std::uint64_t _stepsStarted = 0;
    std::vector<Subscription> _subscriptions;
};

}  // namespace hb
