/*
 * Turns game signals and polled state into a PacingReport and two CSV tables. Attach subscribes to
 * builds, activated places and shop purchases, while OnStep polls for the end of the tutorial,
 * resets and idle stretches, and Sample writes a progression row. The signal handlers get no time
 * of their own: they stamp with `_nowMs`, the time of the latest OnStep or Sample. Finish takes a
 * last step through the logic, so it has to come before Detach.
 */
#include "tools/PacingRecorder.h"

#include <cstdio>
#include <ostream>

#include "core/data/CurrencyType.h"
#include "services/logic/Calculator.h"
#include "services/logic/LogicService.h"

namespace hb {
namespace {

// Six significant digits: enough for a plot, short enough for a month of rows.
std::string Number(double value) {
    // 1234567 becomes "1.23457e+06"; even the longest result of this format fits well within 32
    // characters.
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// Times keep their milliseconds however large they grow: 1234567.25 becomes "1234567.250", where
// Number would round it.
std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

double Balance(const PlayerState& state, const char* currency) {
    // A currency with no entry in the map counts as a balance of 0.
    const auto found = state.Currency.Currencies->find(currency);
    return found == state.Currency.Currencies->end() ? 0 : found->second;
}

}  // namespace

PacingRecorder::PacingRecorder(std::ostream* progress, std::ostream* events, double startMs)
    : _progress(progress), _events(events), _startMs(startMs), _nowMs(startMs), _runStartMs(startMs) {
    if (_progress) {
        *_progress
            << "time_s,soft,hard,prestige,earned,income_per_s,places_built,levels,prestige_bonus,resets,"
               "offers_taken\n";
    }
    if (_events) {
        *_events << "time_s,run,run_time_s,event,subject,value\n";
    }
}

void PacingRecorder::Attach(LogicService& logic) {
    _logic = &logic;
    _subscriptions.push_back(
        logic.Generators().BuiltNew.Subscribe([this](const PlaceId& placeId) { OnBuilt(placeId.Value()); }));
    // A build is announced when it is asked for; the place is built once its confirmation is answered.
    for (const auto& [placeId, place] : logic.Balance().Places) {
        _subscriptions.push_back(
            logic.Generators().GetGenerator(PlaceId(placeId)).IsActive().Subscribe([this](bool built) {
                // The flag can also be delivered as false, which is no build and is passed over.
                if (built) {
                    OnPlaceBuilt();
                }
            }));
    }
    _subscriptions.push_back(logic.ShopModule().PurchaseRecorded.Subscribe(
        [this](const ShopItemId& itemId) { OnPurchase(itemId.Value()); }));
}

void PacingRecorder::Detach() {
    // The subscriptions go before the pointer, so no handler can run with a null `_logic`.
    _subscriptions.clear();
    _logic = nullptr;
}

void PacingRecorder::Event(const char* kind, const std::string& subject, double value) {
    // With the start at 0 and a reset noted at 3600000 ms, an event at 3690000 ms gets time_s
    // 3690.000, run 1 and run_time_s 90.000.
    if (_events) {
        *_events << Seconds(Sec(_nowMs)) << ',' << _run << ',' << Seconds((_nowMs - _runStartMs) / 1000)
                 << ',' << kind << ',' << subject << ',' << Number(value) << '\n';
    }
}

void PacingRecorder::OnStep(double nowMs, bool somethingToDo) {
    _nowMs = nowMs;
    const PlayerState& state = *_logic->State();
    if (!_report.tutorialDoneSec && state.TutorialComplete) {
        _report.tutorialDoneSec = Sec(nowMs);
        Event("tutorial-done", "", 0);
    }
    // The row is written before `_run` moves on, so a reset is listed under the run it ends, with
    // that run's length. `_run` then takes the counter's value; if the counter rose by two between
    // steps, that still makes one entry.
    if (state.RebornCounter > _run) {
        _report.resetSec.push_back(Sec(nowMs));
        Event("reset", "", _logic->LastPrestige().Value());
        _run = state.RebornCounter;
        _runStartMs = nowMs;
        _resetPossibleInRun = false;
    }
    if (somethingToDo) {
        // A stretch is measured when it closes: idle from 100 s to 160 s gives 60 s, starting at
        // 100 s. The strict comparison keeps the earlier of two equally long stretches.
        if (_idleSinceMs && nowMs - *_idleSinceMs > _report.longestIdleSec * 1000) {
            _report.longestIdleSec = (nowMs - *_idleSinceMs) / 1000;
            _report.longestIdleFromSec = Sec(*_idleSinceMs);
        }
        _idleSinceMs.reset();
    } else if (!_idleSinceMs) {
        _idleSinceMs = nowMs;
    }
}

void PacingRecorder::Finish(double nowMs) {
    // Passing true closes a stretch that is still open, which would otherwise never reach the
    // report.
    OnStep(nowMs, true);
    _report.playedSec = Sec(nowMs);
}

void PacingRecorder::OnBuilt(const std::string& placeId) {
    ++_report.builds;
    Event("build", placeId, _logic->PlacePrize(PlaceId(placeId)));
}

void PacingRecorder::OnPlaceBuilt() {
    // The time is set once and survives later resets, even though places may then be inactive
    // again.
    if (!_report.allPlacesBuiltSec) {
        bool all = true;
        for (const auto& [id, generator] : _logic->State()->Generators) {
            all = all && generator.IsActive;
        }
        if (all) {
            _report.allPlacesBuiltSec = Sec(_nowMs);
        }
    }
    // The flag limits this to one entry per run; OnStep clears it when it sees the next reset.
    if (!_resetPossibleInRun && _logic->CanReborn()) {
        _resetPossibleInRun = true;
        _report.resetPossibleSec.push_back(Sec(_nowMs));
        Event("reset-possible", "", 0);
    }
}

void PacingRecorder::OnPurchase(const std::string& itemId) {
    // The first category that holds the item decides; an item found in none leaves no event.
    for (const auto& [categoryId, category] : _logic->Shop().Categories) {
        const auto item = category.Items.find(itemId);
        if (item == category.Items.end()) {
            continue;
        }
        const char* kind = PurchaseKind(item->second);
        // Comparing through string_view compares the text; two plain char pointers would compare
        // addresses.
        if (kind == std::string_view("automation") && !_report.firstAutomationSec) {
            _report.firstAutomationSec = Sec(_nowMs);
        }
        if (kind == std::string_view("offer")) {
            ++_report.offersTaken;
        }
        Event(kind, itemId, item->second.Price ? item->second.Price->ValueNum : 0);
        return;
    }
}

// The advertisement price is tested first, so an item paid for with ads is an "offer" even if it
// gives automation. Otherwise the item's reward leads to a boost, and a boost with a non-empty
// Automation makes it "automation"; a missing link in that chain falls through to "purchase".
const char* PacingRecorder::PurchaseKind(const ShopCategoryItem& item) const {
    if (item.Price && item.Price->Type == CurrencyType::Ads) {
        return "offer";
    }
    const auto reward = _logic->Shop().Rewards.find(item.Reward);
    if (reward != _logic->Shop().Rewards.end()) {
        const auto boost = _logic->Balance().Boosts.find(reward->second.BoostId);
        if (boost != _logic->Balance().Boosts.end() && !boost->second.Automation.empty()) {
            return "automation";
        }
    }
    return "purchase";
}

void PacingRecorder::Sample(double nowMs) {
    // The time is kept even without a progression table, because events that follow are stamped
    // with it.
    _nowMs = nowMs;
    if (!_progress) {
        return;
    }
    LogicService& logic = *_logic;
    const PlayerState& state = *logic.State();
    double income = 0;
    int built = 0;
    int levels = 0;
    for (const auto& [placeId, place] : logic.Balance().Places) {
        IGenerator& generator = logic.Generators().GetGenerator(PlaceId(placeId));
        income += generator.GetIncomePerSecond();
        built += generator.IsActive().Value() ? 1 : 0;
        levels += generator.generatorData().GetGeneratorLevel();
    }
    const double prestige = Balance(state, CurrencyType::Prestige);
    const auto earned = state.Currency.TotalEarned.find(CurrencyType::Soft);
    // GetPrestigeMul gives the added share, and the column shows the whole factor: 0.25 is written
    // as 1.25.
    const double bonus = 1 + Calculator::GetPrestigeMul(prestige, logic.Balance().Common.PresigeFactor,
                                                        logic.BoostsModule().PrestigeMul());
    *_progress << Seconds(Sec(nowMs)) << ',' << Number(Balance(state, CurrencyType::Soft)) << ','
               << Number(Balance(state, CurrencyType::Hard)) << ',' << Number(prestige) << ','
               << Number(earned == state.Currency.TotalEarned.end() ? 0 : earned->second) << ','
               << Number(income) << ',' << built << ',' << levels << ',' << Number(bonus) << ','
               << state.RebornCounter << ',' << _report.offersTaken << '\n';
}

}  // namespace hb
