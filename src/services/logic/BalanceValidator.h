#pragma once

#include <string>

#include "core/data/BalanceData.h"
#include "core/data/DocumentProblems.h"

namespace hb {

/// Checks that every reference of a balance document holds before play starts: the places of
/// boosts, speed-ups, requirements and tutorial triggers, the tutorial's steps and that they
/// lead to an end, trigger currencies, place icons, notification texts and one level cap per
/// generator skill.
class BalanceValidator {
public:
    explicit BalanceValidator(const BalanceData& balance) : _balance(balance) {}

    DocumentProblems Check() const;

private:
    void CheckPlaces(DocumentProblems& problems) const;
    void CheckBoosts(DocumentProblems& problems) const;
    void CheckSpeedups(DocumentProblems& problems) const;
    void CheckTutorial(DocumentProblems& problems) const;
    void CheckTutorialEnds(DocumentProblems& problems) const;
    void CheckCommon(DocumentProblems& problems) const;
    /// Reports each key of `byPlace` that names no place.
    template <class Map>
    void CheckPlaceKeys(const Map& byPlace, const std::string& where, DocumentProblems& problems) const;
    void CheckPlace(const std::string& placeId, const std::string& where, DocumentProblems& problems) const;

    const BalanceData& _balance;
};

}  // namespace hb
