/*
 * Turns one macro list of names into string constants and an array of them, all at compile time.
 * The list macro takes another macro as its argument and applies it to each name, and the class
 * expands it twice with a different helper. The first pass declares the constants; the second
 * collects them in the array, so it can only come after the first. To add a key, add one entry to
 * the list: the constant and the array element follow from it. The macros are undefined again
 * after use, so including this header leaves none of them behind.
 */
#pragma once

#include <array>

// Every key once, in order: LocalizationKeys makes both its constants and All from this list.
#define HB_LOCALIZATION_KEYS(X)   \
    X(NoLocale)                   \
    X(MainUpgradeLbl)             \
    X(MainProductivityLbl)        \
    X(MainmarketLbl)              \
    X(MainSpeedupNotification)    \
    X(NewPlaceAddLbl)             \
    X(BalancePlace1Name)          \
    X(BalancePlace2Name)          \
    X(BalancePlace3Name)          \
    X(BalancePlace4Name)          \
    X(BalancePlace5Name)          \
    X(BalancePlace6Name)          \
    X(BalancePlace7Name)          \
    X(BalancePlace8Name)          \
    X(BalancePlace9Name)          \
    X(ShopAutomate1Name)          \
    X(ShopAutomate1Desc)          \
    X(ShopAutomate2Name)          \
    X(ShopAutomate2Desc)          \
    X(ShopAutomate3Name)          \
    X(ShopAutomate3Desc)          \
    X(ShopAutomate4Name)          \
    X(ShopAutomate4Desc)          \
    X(ShopAutomate5Name)          \
    X(ShopAutomate5Desc)          \
    X(ShopAutomate6Name)          \
    X(ShopAutomate6Desc)          \
    X(ShopAutomate7Name)          \
    X(ShopAutomate7Desc)          \
    X(ShopAutomate8Name)          \
    X(ShopAutomate8Desc)          \
    X(ShopAutomate9Name)          \
    X(ShopAutomate9Desc)          \
    X(ShopTimex2Name)             \
    X(ShopTimex2Desc)             \
    X(ShopTimex3Name)             \
    X(ShopTimex3Desc)             \
    X(ShopTimex4Name)             \
    X(ShopTimex4Desc)             \
    X(ShopTimex5Name)             \
    X(ShopTimex5Desc)             \
    X(ShopPlace1x3Name)           \
    X(ShopPlace1x3Desc)           \
    X(ShopPlace2x3Name)           \
    X(ShopPlace2x3Desc)           \
    X(ShopPlace3x3Name)           \
    X(ShopPlace3x3Desc)           \
    X(ShopPlace4x3Name)           \
    X(ShopPlace4x3Desc)           \
    X(ShopPlace5x3Name)           \
    X(ShopPlace5x3Desc)           \
    X(ShopPlace6x3Name)           \
    X(ShopPlace6x3Desc)           \
    X(ShopPlace7x3Name)           \
    X(ShopPlace7x3Desc)           \
    X(ShopPlace8x3Name)           \
    X(ShopPlace8x3Desc)           \
    X(ShopPlace9x3Name)           \
    X(ShopPlace9x3Desc)           \
    X(InstantIncome4hName)        \
    X(InstantIncome4hDesc)        \
    X(InstantIncome24hName)       \
    X(InstantIncome24hDesc)       \
    X(InstantIncome7dName)        \
    X(InstantIncome7dDesc)        \
    X(ShopAllx2Name)              \
    X(ShopAllx2Desc)              \
    X(ShopAllx3Name)              \
    X(ShopAllx3Desc)              \
    X(ShopAllx4Name)              \
    X(ShopAllx4Desc)              \
    X(ShopAllx5Name)              \
    X(ShopAllx5Desc)              \
    X(PrestieInfoHeader)          \
    X(PrestigeInfoPerFlower)      \
    X(PrestigeInfoTotal)          \
    X(PrestigeInfoMore)           \
    X(ResetHeader)                \
    X(ResetLabelInfo)             \
    X(ResetEarnLabel)             \
    X(ResetLabelGetNow)           \
    X(ResetRequireLabel)          \
    X(GenieHeader)                \
    X(GenieGetButton)             \
    X(GeniePercentLabel)          \
    X(GenieDurationLabel)         \
    X(MainScreenGenieText)        \
    X(DuplicateDialogHeader)      \
    X(DuplicateDialogLabel)       \
    X(DuplicateDialogButton)      \
    X(ShopLeftToday)              \
    X(ShopFlowerBoostHeader)      \
    X(ShopFlowerBoostDesc)        \
    X(TutorialBuildPlace)         \
    X(TutorialCollect1)           \
    X(TutorialUpgrade)            \
    X(TutorialUpgradeDone)        \
    X(TutorialCollect2)           \
    X(TutorialAutomate)           \
    X(GenieNotification)          \
    X(BalancePlace1Desc)          \
    X(BalancePlace2Desc)          \
    X(BalancePlace3Desc)          \
    X(BalancePlace4Desc)          \
    X(BalancePlace5Desc)          \
    X(BalancePlace6Desc)          \
    X(BalancePlace7Desc)          \
    X(BalancePlace8Desc)          \
    X(BalancePlace9Desc)          \
    X(Music)                      \
    X(Sound)                      \
    X(Haptic)                     \
    X(On)                         \
    X(Off)                        \
    X(NoThanks)                   \
    X(Summon)                     \
    X(GenieDescription)           \
    X(PerSecond)                  \
    X(FlyingTextGenieIncome)      \
    X(GenieNoVideo)               \
    X(GenieResting)               \
    X(ResetBonusLabel)            \
    X(RebornResultsHeader)        \
    X(RebornResultsCollected)     \
    X(RebornResultsInfo)          \
    X(RebornResultsButton)        \
    X(Later)                      \
    X(PlaceSkill0)                \
    X(PlaceSkill1)                \
    X(PlaceSkill2)                \
    X(DuplicateDialogAway)        \
    X(DuplicateDialogVideoFailed) \
    X(DuplicateDialogNoVideo)     \
    X(AwayDaysHours)              \
    X(AwayHoursMinutes)           \
    X(AwayMinutes)                \
    X(BuildConfirmButton)         \
    X(MainUpgradeDone)            \
    X(MainPrestigeBonus)          \
    X(ShopTitle)                  \
    X(ShopTabHot)                 \
    X(ShopTabAutomation)          \
    X(ShopTabMultipliers)         \
    X(ShopTabBoosts)              \
    X(ShopTabSpeedups)            \
    X(ShopTabReal)                \
    X(ShopNeedMore)               \
    X(ShopNoVideo)                \
    X(ShopEmpty)                  \
    X(SettingsTitle)              \
    X(DebugTitle)                 \
    X(DebugApply)                 \
    X(AdLabel)                    \
    X(AdTitle)                    \
    X(AdBody)                     \
    X(AdRewardIn)                 \
    X(AdCloseIn)                  \
    X(AdRewardEarned)             \
    X(AdSkip)                     \
    X(AdClosedEarly)              \
    X(AdCollect)                  \
    X(AdClose)                    \
    X(PlaceSkill3)

namespace hb {

/// The text keys (terms) the game and its data documents look up; each constant holds its own
/// name. Keys composed at run time (skill titles "place1Skill0") and those that only the data
/// documents name (boost reminders) are not listed here.
class LocalizationKeys {
public:
// The # operator makes a string literal of the macro argument, so X(NoLocale) becomes a constant
// NoLocale with the text "NoLocale". Renaming an entry therefore changes both the C++ name and the
// term that is looked up, and the translation tables have to change with it; otherwise
// Localization::GetValue finds nothing and shows the new key as the text. Each entry has to be a
// valid C++ identifier, and listing one twice would declare the same member twice and not compile.
// The semicolon belongs to the helper, which is why the expansion below ends without one.
#define HB_LOCALIZATION_KEY(name) static constexpr const char* name = #name;
    // Passed without arguments, the helper's name stands in for X, and each entry then expands to
    // one declaration. The helper is undefined right after, because the array needs the same name
    // with another body. That second body yields the name and a comma, giving {NoLocale,
    // MainUpgradeLbl, ... PlaceSkill3,}, where the last comma is allowed. The array's element type
    // and size are deduced from this list, so no count has to be kept up to date. Its elements are
    // const char* pointers: comparing them with == compares addresses, so compare them as
    // std::string_view to compare the text.
    HB_LOCALIZATION_KEYS(HB_LOCALIZATION_KEY)
#undef HB_LOCALIZATION_KEY

    /// Every constant above, in order.
#define HB_LOCALIZATION_KEY(name) name,
    static constexpr std::array All = {HB_LOCALIZATION_KEYS(HB_LOCALIZATION_KEY)};
#undef HB_LOCALIZATION_KEY
};

#undef HB_LOCALIZATION_KEYS

}  // namespace hb
