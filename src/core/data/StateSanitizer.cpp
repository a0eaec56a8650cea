/*
 * Walks a player state field by field and overwrites the values the logic cannot play, noting each
 * change. Sanitize names the fields and picks the rule for each, while a Pass made for that call
 * applies the rules and gathers the corrections. A rule first records the old value through
 * Correct, then writes the new one and fills in the replacement of that last record, so nothing
 * else may be recorded in between.
 */
#include "core/data/StateSanitizer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/text/DoubleText.h"

namespace hb {

/// The corrections of one Sanitize call.
class StateSanitizer::Pass {
public:
    explicit Pass(double nowMs) : _nowMs(nowMs) {}

    // The finite test comes before the range tests because ordering comparisons with NaN are
    // false, and NaN would otherwise pass as a good value. With zeroIsUnset a 0 stays; without it
    // 0 lies before GameEpochMs and becomes now.
    void Stamp(const std::string& field, double& value, bool zeroIsUnset) {
        if (zeroIsUnset && value == 0) {
            return;
        }
        if (!std::isfinite(value)) {
            Correct(field, StateCorrection::Fault::NotFinite, StampText(value) + " (not finite)");
        } else if (value < StateSanitizer::GameEpochMs) {
            Correct(field, StateCorrection::Fault::OutOfRange,
                    StampText(value) + " (before the game existed)");
        } else if (value > _nowMs) {
            // A fault of its own, because SaveImport::Problem accepts this one.
            Correct(field, StateCorrection::Fault::InTheFuture, StampText(value) + " (in the future)");
        } else {
            return;
        }
        value = _nowMs;
        _corrections.back().replacement = StampText(value);
    }

    // A value above the bound is not cut down to it: with newValue 0, 2e150 becomes 0 and not
    // 1e150, while exactly 1e150 stays.
    void Amount(const std::string& field, double& value, double newValue) {
        if (!std::isfinite(value)) {
            Correct(field, StateCorrection::Fault::NotFinite, DoubleText(value) + " (not finite)");
        } else if (value < 0) {
            Correct(field, StateCorrection::Fault::OutOfRange, DoubleText(value) + " (negative)");
        } else if (value > StateSanitizer::MaxAmount) {
            Correct(field, StateCorrection::Fault::OutOfRange,
                    DoubleText(value) + " (above " + DoubleText(StateSanitizer::MaxAmount) + ")");
        } else {
            return;
        }
        value = newValue;
        _corrections.back().replacement = DoubleText(value);
    }

    void Count(const std::string& field, int& value, int cap) {
        const int bounded = std::clamp(value, 0, cap);
        if (bounded != value) {
            Correct(
                field, StateCorrection::Fault::OutOfRange,
                std::to_string(value) + (value < 0 ? " (negative)" : " (above " + std::to_string(cap) + ")"));
            value = bounded;
            _corrections.back().replacement = std::to_string(value);
        }
    }

    // Fixes the length first, so that each level has a cap to be checked against. With caps 10,
    // 10, 5 the levels 3, 12 become 3, 12, 0 and then 3, 10, 0, which gives two corrections;
    // surplus levels are dropped from the end.
    void Levels(const std::string& field, std::vector<int>& levels, const std::vector<int>& caps) {
        if (levels.size() != caps.size()) {
            Correct(field, StateCorrection::Fault::OutOfRange,
                    std::to_string(levels.size()) + " skills (the balance has " +
                        std::to_string(caps.size()) + " caps)");
            levels.resize(caps.size(), 0);
            _corrections.back().replacement = std::to_string(levels.size()) + " skills";
        }
        for (std::size_t skill = 0; skill < levels.size(); ++skill) {
            // std::clamp needs a lower bound that is not above the upper one, so a negative cap
            // counts as 0.
            Count(field + "[" + std::to_string(skill) + "]", levels[skill], std::max(0, caps[skill]));
        }
    }

    template <class V, class Check>
    void Each(const std::string& field, OrderedMap<V>& map, Check check) {
        // The check gets a reference into the map, so values change in place while the keys stay.
        for (auto entry = map.begin(); entry != map.end(); ++entry) {
            check(field + "." + entry->first, entry.value());
        }
    }

    std::vector<StateCorrection> Take() { return std::move(_corrections); }

private:
    /// Records a correction; the caller sets its replacement.
    void Correct(const std::string& field, StateCorrection::Fault fault, std::string problem) {
        _corrections.push_back({field, fault, std::move(problem), {}});
    }
    /// Whole milliseconds as written in saves; "nan", "inf" and "-inf" otherwise.
    static std::string StampText(double value) {
        // In fixed notation the largest double takes 309 digits, which fits.
        char text[400];
        return std::string(text,
                           std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr);
    }

    double _nowMs;
    std::vector<StateCorrection> _corrections;
};

StateSanitizer::StateSanitizer(const BalanceData& balance, double nowMs) : _balance(balance), _nowMs(nowMs) {}

std::vector<StateCorrection> StateSanitizer::Sanitize(PlayerState& state) const {
    // With the largest int as cap, only negative counts are corrected.
    constexpr int kNoCap = std::numeric_limits<int>::max();
    Pass pass(_nowMs);
    pass.Amount("Exp", state.Exp, 0);
    const auto amounts = [&pass](const std::string& field, double& value) { pass.Amount(field, value, 0); };
    pass.Each("Currency.Currencies", *state.Currency.Currencies, amounts);
    pass.Each("Currency.TotalEarned", state.Currency.TotalEarned, amounts);
    // In these maps a 0 does not count as unset and is replaced by now.
    const auto stamps = [&pass](const std::string& field, double& value) { pass.Stamp(field, value, false); };
    pass.Each("BoostStartTime", state.BoostStartTime, stamps);
    pass.Each("Generators", state.Generators, [&](const std::string& field, GeneratorData& generator) {
        pass.Levels(field + ".GeneratorLevels", generator.GeneratorLevels,
                    _balance.Common.MaxGeneratorLevels);
        pass.Amount(field + ".StoredCurrency", generator.StoredCurrency, 0);
        // Only an inactive generator may keep a 0; an active one with 0 gets now as its cycle
        // start.
        pass.Stamp(field + ".LastCollectTime", generator.LastCollectTime, !generator.IsActive);
    });
    pass.Each("PruchasedItems", state.PruchasedItems, stamps);
    const auto counts = [&pass](const std::string& field, int& value) { pass.Count(field, value, kNoCap); };
    pass.Each("PurchaseCounts", state.PurchaseCounts, counts);
    pass.Each("BoostsAmount", state.BoostsAmount, counts);
    pass.Count("RebornCounter", state.RebornCounter, kNoCap);
    pass.Stamp("LastIngameTime", state.LastIngameTime, true);
    return pass.Take();
}

}  // namespace hb
