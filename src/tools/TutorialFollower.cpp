/*
 * Plays the tutorial in place of the screens. Two subscriptions track the step being played: a
 * start copies its trigger into `_step` and raises `_stepsStarted`, an end clears `_step`. Act
 * collects, does the step's action and goes on while each action starts another step. CanAct
 * weighs the same step without changing anything, so it can be asked between turns.
 */
#include "tools/TutorialFollower.h"

#include "app/AutoPlayer.h"
#include "core/data/CurrencyType.h"
#include "services/logic/LogicService.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "services/tutorial/TutorialExecutor.h"

namespace hb {
namespace {

// Steps met one after another in one turn at most; a script never needs this many.
constexpr int MaxStepsPerTurn = 32;

}  // namespace

TutorialFollower::TutorialFollower(LogicService& logic, TutorialExecutor& tutorial,
                                   InterfaceMarkersHolder& markers, AutoPlayer& collector)
    : _logic(logic), _collector(collector) {
    // Steps may wait for the same button, so an id that already has a marker is skipped. The
    // markers are held by pointer, which keeps the registered objects in place while the vector
    // grows.
    for (const auto& [stepId, step] : logic.Balance().Tutorial) {
        const std::string& id = step.Done.ButtonClicked;
        if (!id.empty() && !Marker(id)) {
            markers.Register(*_markers.emplace_back(std::make_unique<PressableMarker>(id)));
        }
    }
    _subscriptions.push_back(tutorial.StepStated.Subscribe([this](const TutorialStep& step) {
        _step = step.Done;
        ++_stepsStarted;
    }));
    _subscriptions.push_back(tutorial.StepDone.Subscribe([this] { _step.reset(); }));
}

PressableMarker* TutorialFollower::Marker(const std::string& id) {
    for (const std::unique_ptr<PressableMarker>& marker : _markers) {
        if (marker->Id() == id) {
            return marker.get();
        }
    }
    return nullptr;
}

const ShopCategoryItem* TutorialFollower::PurchasedItem(const Trigger& step) const {
    if (!step.ButtonClicked.starts_with(IInterfaceMarker::ShopCardPrefix)) {
        return nullptr;
    }
    // What follows the prefix is the item id. An id found in no category gives nullptr, and the
    // step then counts as a plain button press.
    const std::string itemId = step.ButtonClicked.substr(IInterfaceMarker::ShopCardPrefix.size());
    for (const auto& [categoryId, category] : _logic.Shop().Categories) {
        if (const auto item = category.Items.find(itemId); item != category.Items.end()) {
            return &item->second;
        }
    }
    return nullptr;
}

bool TutorialFollower::Affordable(const std::string& currency, double price) const {
    if (currency != CurrencyType::Soft) {
        return _logic.CurrencyModule().CanSpend(currency, price);
    }
    // Only soft currency counts what the collector can still gather; other currencies must already
    // be in the wallet.
    return _collector.Collectable() >= price;
}

bool TutorialFollower::CanAct() const {
    if (!_step) {
        return false;
    }
    // A place takes precedence over a button when a trigger names both.
    if (!_step->PlaceTaken.empty()) {
        return Affordable(CurrencyType::Soft, _logic.PlacePrize(PlaceId(_step->PlaceTaken)));
    }
    if (_step->ButtonClicked.empty()) {
        return false;  // a currency step: collecting is all there is to do
    }
    const ShopCategoryItem* item = PurchasedItem(*_step);
    // A plain button and an item without a price can be acted on at once.
    return !item || !item->Price || Affordable(item->Price->Type, item->Price->ValueNum);
}

void TutorialFollower::Act() {
    for (int turn = 0; turn < MaxStepsPerTurn && _step; ++turn) {
        _collector.CollectAll();
        const std::uint64_t started = _stepsStarted;
        const Trigger step = *_step;  // the action may end the step and start the next one
        // An unchanged count means that the action started no new step, so the loop ends rather
        // than repeat it.
        if (!ActOnStep(step) || _stepsStarted == started) {
            return;
        }
    }
}

bool TutorialFollower::ActOnStep(const Trigger& step) {
    if (!CanAct()) {
        return false;
    }
    if (!step.PlaceTaken.empty()) {
        _logic.BuildGenerator(PlaceId(step.PlaceTaken), GeneratorId(step.PlaceTaken));
        _collector.ConfirmBuild();
        return true;
    }
    const ShopCategoryItem* item = PurchasedItem(step);
    if (item && _logic.ShopModule().CanPurchase(ShopItemId(item->Id))) {
        _logic.ShopModule().Purchase(*item, nullptr);
    }
    // The press comes after the purchase, and also when the shop refuses the item. The constructor
    // made a marker for each button id in the balance's tutorial, which is where this lookup finds
    // it.
    Marker(step.ButtonClicked)->Press();
    return true;
}

}  // namespace hb
