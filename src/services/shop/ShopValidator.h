#pragma once

#include <string>

#include "core/data/BalanceData.h"
#include "core/data/DocumentProblems.h"
#include "core/data/ShopData.h"

namespace hb {

/// Checks that every reference of a shop document holds against the balance before play
/// starts: each item is listed once under its own id with an icon, a price the shop can take
/// and a known reward, requirements name places, rewards name the balance's boosts and
/// speed-ups and pay only currencies a reward can grant, and the reward of every build exists.
class ShopValidator {
public:
    ShopValidator(const ShopData& shop, const BalanceData& balance) : _shop(shop), _balance(balance) {}

    DocumentProblems Check() const;

private:
    void CheckItem(const std::string& itemId, const ShopCategoryItem& item, const std::string& where,
                   DocumentProblems& problems) const;
    void CheckRewards(DocumentProblems& problems) const;

    const ShopData& _shop;
    const BalanceData& _balance;
};

}  // namespace hb
