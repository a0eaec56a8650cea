/*
 * Walks the loaded balance and gathers broken references in one list instead of stopping at the
 * first. Check owns that list and passes it by reference through the section checks, which read
 * the balance and append a dotted path with a message. Place ids from boosts, speed-ups, tutorial
 * triggers and the reset requirement all end in the same lookup, CheckPlace. The sections do not
 * use one another's results, so their order decides nothing but the order of the problems.
 */
#include "services/logic/BalanceValidator.h"

#include <set>

#include "core/data/CurrencyType.h"
#include "services/logic/IGenerator.h"

namespace hb {
DocumentProblems BalanceValidator::Check() const {
    DocumentProblems problems;
    CheckPlaces(problems);
    CheckBoosts(problems);
    CheckSpeedups(problems);
    CheckTutorial(problems);
    CheckCommon(problems);
    return problems;
}

void BalanceValidator::CheckPlaces(DocumentProblems& problems) const {
    for (const auto& [placeId, place] : _balance.Places) {
        if (place.Icon.empty()) {
            problems.Add("Places." + placeId + ".Icon", "names no icon");
        }
    }
}

void BalanceValidator::CheckBoosts(DocumentProblems& problems) const {
    for (const auto& [boostId, boost] : _balance.Boosts) {
        const std::string where = "Boosts." + boostId + ".";
        CheckPlaceKeys(boost.RateMultiplier, where + "RateMultiplier", problems);
        CheckPlaceKeys(boost.TimeMultiplier, where + "TimeMultiplier", problems);
        CheckPlaceKeys(boost.Automation, where + "Automation", problems);
        // An empty message is fine while NotifyEnd is off. With it on,
        // BoostsModule::GetBoostsNotifiationData would hand the empty text to the localization
        // lookup.
        if (boost.NotifyEnd && boost.NotificationsMessage.empty()) {
            problems.Add(where + "NotificationsMessage", "names no text, but NotifyEnd books a reminder");
        }
    }
}

void BalanceValidator::CheckSpeedups(DocumentProblems& problems) const {
    for (const auto& [speedupId, speedup] : _balance.Speedups) {
        CheckPlaceKeys(speedup.SpeedupTime, "Speedups." + speedupId + ".SpeedupTime", problems);
    }
}

void BalanceValidator::CheckTutorial(DocumentProblems& problems) const {
    const std::string& start = _balance.Common.StartTutorialStep;
    // An empty start is accepted only together with an empty tutorial. The two branches exclude
    // each other, so this field yields at most one problem.
    if (start.empty() && !_balance.Tutorial.empty()) {
        problems.Add("Common.StartTutorialStep", "names no step, but the tutorial has steps");
    } else if (!start.empty() && !_balance.Tutorial.contains(start)) {
        problems.Add("Common.StartTutorialStep", "unknown tutorial step " + DocumentProblems::Quoted(start));
    }
    for (const auto& [stepId, step] : _balance.Tutorial) {
        const std::string where = "Tutorial." + stepId + ".";
        // An empty NextStep is the regular end of the tutorial, so only a named step must exist. A
        // step that names itself passes here and is caught by CheckTutorialEnds.
        if (!step.NextStep.empty() && !_balance.Tutorial.contains(step.NextStep)) {
            problems.Add(where + "NextStep",
                         "unknown tutorial step " + DocumentProblems::Quoted(step.NextStep));
        }
        const Trigger& done = step.Done;
        // One trigger of the three is enough; the place and the currency are then checked on their
        // own below.
        if (done.PlaceTaken.empty() && !done.CurrencyReached && done.ButtonClicked.empty()) {
            problems.Add(where + "Done", "sets no trigger, so the step never ends");
        }
        if (!done.PlaceTaken.empty()) {
            CheckPlace(done.PlaceTaken, where + "Done.PlaceTaken", problems);
        }
        // The currency trigger is optional, so its type may be read only after the presence test
        // on the left.
        if (done.CurrencyReached && !CurrencyType::InWallet(done.CurrencyReached->Type)) {
            problems.Add(where + "Done.CurrencyReached.Type",
                         "unknown currency " + DocumentProblems::Quoted(done.CurrencyReached->Type) +
                             "; the wallet holds " + CurrencyType::Soft + ", " + CurrencyType::Hard +
                             " and " + CurrencyType::Prestige);
        }
    }
    CheckTutorialEnds(problems);
}

void BalanceValidator::CheckTutorialEnds(DocumentProblems& problems) const {
    // A step may resume any run, so every chain of next steps must end; a loop of steps whose
    // triggers are met at once would never return.
    std::set<std::string> ending;
    // Steps proven to reach an end are shared between the walks. With A to B to C, a walk from A
    // puts all three into `ending`, and later walks from B and C stop at once.
    for (const auto& [first, ignored] : _balance.Tutorial) {
        std::set<std::string> seen;
        std::string previous;
        std::string id = first;
        // The walk ends at an empty id, at a step already proven, or at an unknown one, which
        // CheckTutorial has reported by now. The last test also keeps the at() below from
        // throwing.
        while (!id.empty() && !ending.contains(id) && _balance.Tutorial.contains(id)) {
            // A failed insert means this walk has met the step before. For A to B to A, `previous`
            // is B when A comes up again, so the problem is filed under Tutorial.B.NextStep.
            if (!seen.insert(id).second) {
                problems.Add(
                    "Tutorial." + previous + ".NextStep",
                    "leads back to step " + DocumentProblems::Quoted(id) + ", so the tutorial never ends");
                // Stops at the first loop, because other steps leading into it would report it
                // again. A second, separate loop shows up once this one is gone.
                return;
            }
            previous = id;
            id = _balance.Tutorial.at(id).NextStep;
        }
        ending.insert(seen.begin(), seen.end());
    }
}

void BalanceValidator::CheckCommon(DocumentProblems& problems) const {
    const CommonBalanceData& common = _balance.Common;
    if (common.ResetRequirement && !common.ResetRequirement->PlaceTaken.empty()) {
        CheckPlace(common.ResetRequirement->PlaceTaken, "Common.ResetRequirement.PlaceTaken", problems);
    }
    // Generator::GetUpgradeIndex reads the cap of each skill by index with at(), which throws when
    // the list is too short.
    if (common.MaxGeneratorLevels.size() != IGenerator::SkillCount) {
        problems.Add("Common.MaxGeneratorLevels",
                     "needs a level cap for each of the " + std::to_string(IGenerator::SkillCount) +
                         " skills, but lists " + std::to_string(common.MaxGeneratorLevels.size()));
    }
}

template <class Map>
void BalanceValidator::CheckPlaceKeys(const Map& byPlace, const std::string& where,
                                      DocumentProblems& problems) const {
    // Problems from one map share the same path; the message tells the ids apart.
    for (const auto& [placeId, ignored] : byPlace) {
        CheckPlace(placeId, where, problems);
    }
}

void BalanceValidator::CheckPlace(const std::string& placeId, const std::string& where,
                                  DocumentProblems& problems) const {
    if (!_balance.Places.contains(placeId)) {
        problems.Add(where, "unknown place " + DocumentProblems::Quoted(placeId));
    }
}

}  // namespace hb
