#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Subscription.h"
#include "tools/PacingReport.h"

namespace hb {

class LogicService;
struct ShopCategoryItem;

/// Follows a balance simulation: measures the pacing (`PacingReport`) and writes two CSV
/// tables, each with a header line. The progression, one row per sample:
/// time_s,soft,hard,prestige,earned,income_per_s,places_built,levels,prestige_bonus,resets,offers_taken
/// (`earned`: soft currency earned since the last reset, `levels`: the levels of all places,
/// `prestige_bonus`: the factor the flowers multiply income by). The moments that matter:
/// time_s,run,run_time_s,event,subject,value, where `run` counts the resets before it and the
/// events are "tutorial-done", "build" (place, price), "automation" and "offer" (shop item),
/// "purchase" (other shop items), "reset-possible" and "reset" (flowers paid).
class PacingRecorder {
public:
    /// Either stream may be null: that table is not written. Both must outlive the recorder.
    PacingRecorder(std::ostream* progress, std::ostream* events, double startMs);

    /// Follows a newly started game until `Detach`; the logic must live until then.
    void Attach(LogicService& logic);
    void Detach();

    /// After every step of the simulation: `somethingToDo` tells whether the player could buy
    /// something then.
    void OnStep(double nowMs, bool somethingToDo);
    /// One row of the progression.
    void Sample(double nowMs);
    /// The end of the simulation: closes an open idle stretch.
    void Finish(double nowMs);

    const PacingReport& Report() const { return _report; }

private:
    void OnBuilt(const std::string& placeId);
    /// Notes the moments a built place makes: every place built, a reset possible.
    void OnPlaceBuilt();
    void OnPurchase(const std::string& itemId);
    /// The event's kind for a shop purchase of the item.
    const char* PurchaseKind(const ShopCategoryItem& item) const;
    void Event(const char* kind, const std::string& subject, double value);
    double Sec(double ms) const { return (ms - _startMs) / 1000; }

    std::ostream* _progress;
    std::ostream* _events;
    double _startMs;
    double _nowMs;
    LogicService* _logic = nullptr;
    std::vector<Subscription> _subscriptions;
    PacingReport _report;
    int _run = 0;
    double _runStartMs;
    bool _resetPossibleInRun = false;
    std::optional<double> _idleSinceMs;
};

}  // namespace hb
