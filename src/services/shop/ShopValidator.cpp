/*
 * Walks the shop document once, category by category and item by item, then goes over the rewards
 * table, collecting each broken reference as a problem with a dotted path to the field. A problem
 * never stops the walk, so one `Check` reports everything it finds. The shop and the balance are
 * only read, through the references given to the constructor.
 */
#include "services/shop/ShopValidator.h"

#include <map>

#include "core/data/CurrencyType.h"
#include "services/logic/Generator.h"
#include "services/shop/RewardsModule.h"

namespace hb {
DocumentProblems ShopValidator::Check() const {
    DocumentProblems problems;
    std::map<std::string, std::string> categoryOfItem;
    for (const auto& [categoryId, category] : _shop.Categories) {
        for (const auto& [itemId, item] : category.Items) {
            const std::string where = "Categories." + categoryId + ".Items." + itemId;
            // `emplace` keeps the first entry, so `listed` names the category where the item was
            // met first. An item met in A, then B, then C gives two problems, at B and at C, both
            // naming A.
            const auto [listed, first] = categoryOfItem.emplace(itemId, categoryId);
            if (!first) {
                problems.Add(where, "the item is listed in category " +
                                        DocumentProblems::Quoted(listed->second) + " too");
            }
            // The added dot lets `CheckItem` append bare field names, as in
            // `Categories.hot.Items.gems.Price`.
            CheckItem(itemId, item, where + ".", problems);
        }
    }
    CheckRewards(problems);
    return problems;
}

void ShopValidator::CheckItem(const std::string& itemId, const ShopCategoryItem& item,
                              const std::string& where, DocumentProblems& problems) const {
    if (item.Id != itemId) {
        problems.Add(where + "Id", "is " + DocumentProblems::Quoted(item.Id) +
                                       ", but the item is listed as " + DocumentProblems::Quoted(itemId));
    }
    if (item.Icon.empty()) {
        problems.Add(where + "Icon", "names no icon");
    }
    // The missing price is handled first because the later branches dereference it. An ad price is
    // matched before the wallet test, since it is paid by watching a placement named in
    // `ValueStr`.
    if (!item.Price) {
        problems.Add(where + "Price", "is missing");
    } else if (item.Price->Type == CurrencyType::Ads) {
        if (item.Price->ValueStr.empty()) {
            problems.Add(where + "Price.ValueStr", "names no advertising placement");
        }
    } else if (!CurrencyType::InWallet(item.Price->Type)) {
        problems.Add(where + "Price.Type", "unknown currency " + DocumentProblems::Quoted(item.Price->Type));
    }
    if (!_shop.Rewards.contains(item.Reward)) {
        problems.Add(where + "Reward", "unknown reward " + DocumentProblems::Quoted(item.Reward));
    }
    // An item without a requirement, or with an empty `PlaceTaken`, is not tied to a place and
    // passes.
    if (item.Requirement && !item.Requirement->PlaceTaken.empty() &&
        !_balance.Places.contains(item.Requirement->PlaceTaken)) {
        problems.Add(where + "Requirement.PlaceTaken",
                     "unknown place " + DocumentProblems::Quoted(item.Requirement->PlaceTaken));
    }
}

void ShopValidator::CheckRewards(DocumentProblems& problems) const {
    // With no places in the balance there is nothing to build, so the build reward may then be
    // absent.
    if (!_balance.Places.empty() && !_shop.Rewards.contains(Generator::newGeneratorReward)) {
        problems.Add("Rewards", "lacks " + DocumentProblems::Quoted(Generator::newGeneratorReward) +
                                    ", which every build grants");
    }
    for (const auto& [rewardId, reward] : _shop.Rewards) {
        const std::string where = "Rewards." + rewardId + ".";
        // An empty id means that the reward carries no boost; the speed-up below follows the same
        // rule.
        if (!reward.BoostId.empty() && !_balance.Boosts.contains(reward.BoostId)) {
            problems.Add(where + "BoostId", "unknown boost " + DocumentProblems::Quoted(reward.BoostId));
        }
        if (!reward.SpeedupId.empty() && !_balance.Speedups.contains(reward.SpeedupId)) {
            problems.Add(where + "SpeedupId",
                         "unknown speed-up " + DocumentProblems::Quoted(reward.SpeedupId));
        }
        // Asks `RewardsModule` itself, so this check stays in step with what can be granted.
        if (reward.Currency && !RewardsModule::CanGrantCurrency(reward.Currency->Type)) {
            problems.Add(where + "Currency.Type", "pays " + DocumentProblems::Quoted(reward.Currency->Type) +
                                                      "; a reward can pay only " + CurrencyType::Soft +
                                                      " and " + CurrencyType::Hard);
        }
    }
}

}  // namespace hb
