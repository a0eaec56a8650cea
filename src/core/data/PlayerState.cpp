/*
 * Builds the player's state for a new game and for a prestige reset, and adapts an existing state
 * to the current balance. Both builders start from a default record and add one fresh generator
 * per balance place. The migrations and AddMissingGenerators change a state in place, and the
 * accelerator check relies on the generator order that AddMissingGenerators restores.
 */
#include "core/data/PlayerState.h"

#include <exception>

#include "core/log/Logger.h"

namespace hb {

std::shared_ptr<PlayerState> PlayerState::CreateNew(const BalanceData& balanceData, double prestigeCount,
                                                    double hardCount, double exp) {
    auto state = std::make_shared<PlayerState>();
    state->Exp = exp;
    (*state->Currency.Currencies)["Prestige"] = prestigeCount;
    state->Currency.TotalEarned["Prestige"] = prestigeCount;
    (*state->Currency.Currencies)["Hard"] = hardCount;
    for (const auto& [placeId, place] : balanceData.Places) {
        state->Generators.emplace(placeId, GeneratorData{});
    }
    return state;
}

std::shared_ptr<PlayerState> PlayerState::CopyNew(const PlayerState& state, const BalanceData& balanceData,
                                                  const ShopData& shopData, double newPrestige) {
    auto next = std::make_shared<PlayerState>();
    next->RebornCounter = state.RebornCounter;
    next->Currency.Currencies = state.Currency.Currencies;
    // This is the old state's map too, so these writes show there despite the const parameter: 5
    // Prestige plus 3 new reads 8 in both states, and a second call would add again.
    OrderedMap<double>& balances = *next->Currency.Currencies;
    balances["Soft"] = 0;
    balances["Prestige"] += newPrestige;
    next->AdsDisabled = state.AdsDisabled;
    next->AcceleratorOpened = state.AcceleratorOpened;
    next->LastIngameTime = 0;
    for (const auto& [placeId, place] : balanceData.Places) {
        next->Generators.emplace(placeId, GeneratorData{});
    }
    // Day limits keep counting through a reset.
    for (const auto& [categoryId, category] : shopData.Categories) {
        for (const auto& [itemId, item] : category.Items) {
            const auto purchased = state.PruchasedItems.find(item.Id);
            if (!item.DayLimit || purchased == state.PruchasedItems.end()) {
                continue;
            }
            // The stamp and the count belong to the same day window, so they are carried together.
            // Purchases of items without a day limit are left behind.
            next->PruchasedItems[item.Id] = purchased->second;
            if (const auto count = state.PurchaseCounts.find(item.Id); count != state.PurchaseCounts.end()) {
                next->PurchaseCounts[item.Id] = count->second;
            }
        }
    }
    next->TutorialComplete = state.TutorialComplete;
    next->TutorialStep = state.TutorialStep;
    next->Settings = state.Settings;
    return next;
}

void PlayerState::CheckMigrations(const BalanceData& balanceData) {
    // Standard exceptions are caught inside this step, so the accelerator check still runs after a
    // failed level migration.
    CheckGeneratorLevelMigration(balanceData);
    CheckAcceleratorMigration(balanceData);
}

void PlayerState::CheckGeneratorLevelMigration(const BalanceData& balanceData) {
    try {
        const std::vector<int>& caps = balanceData.Common.MaxGeneratorLevels;
        for (auto entry = Generators.begin(); entry != Generators.end(); ++entry) {
            GeneratorData& generator = entry.value();
            std::vector<int>& levels = generator.GeneratorLevels;
            const int level = generator.GeneratorLevel;
            if (level <= 0) {
                continue;
            }
            std::size_t skill = 0;
            // Hands out one level per pass, filling skills in order: level 5 over levels {0, 0}
            // with caps {3, 5} gives {3, 2}. Levels left once the last skill is full are dropped.
            // A skill without a cap makes at() throw, which ends the migration for the remaining
            // generators.
            for (int i = 0; i < level && skill < levels.size(); ++i) {
                if (levels[skill] >= caps.at(skill)) {
                    ++skill;
                }
                if (skill < levels.size() && levels[skill] < caps.at(skill)) {
                    ++levels[skill];
                }  // else this level is dropped
            }
            // Marks the total as spent, so another run skips this generator.
            generator.GeneratorLevel = 0;
        }
    } catch (const std::exception& error) {
        Logger::Error(std::string("Migration exception: ") + error.what());
    }
}

void PlayerState::CheckAcceleratorMigration(const BalanceData&) {
    if (AcceleratorOpened) {
        return;
    }
    std::size_t position = 0;
    for (const auto& [placeId, generator] : Generators) {
        // The increment comes first in the condition so that unbuilt places are counted too.
        // Positions 0 and 1 never open the accelerator.
        if (position++ >= 2 && generator.IsActive) {
            AcceleratorOpened = true;
            return;
        }
    }
}

std::vector<std::string> PlayerState::AddMissingGenerators(const BalanceData& balanceData) {
    std::vector<std::string> added;
    OrderedMap<GeneratorData> ordered;
    ordered.reserve(Generators.size() + balanceData.Places.size());
    // With balance places A, B, C and stored records C, X, A, the result is A, B, C, X and only B
    // is returned as added.
    for (const auto& [placeId, place] : balanceData.Places) {
        auto stored = Generators.find(placeId);
        if (stored == Generators.end()) {
            added.push_back(placeId);
            ordered.emplace(placeId, GeneratorData{});
        } else {
            ordered.emplace(placeId, stored->second);
        }
    }
    for (auto& [placeId, generator] : Generators) {
        if (ordered.count(placeId) == 0) {
            ordered.emplace(placeId, generator);
        }
    }
    Generators = std::move(ordered);
    return added;
}

}  // namespace hb
