#pragma once

#include <array>

namespace hb {

/// The text keys (terms) the game and its data documents look up; each constant holds its own
/// name. Keys composed at run time (skill titles "place1Skill0") and those that only the data
/// documents name (boost reminders) are not listed here.
class LocalizationKeys {
public:
    static constexpr const char* NoLocale = "NoLocale";
    static constexpr const char* MainUpgradeLbl = "MainUpgradeLbl";
    static constexpr const char* MainProductivityLbl = "MainProductivityLbl";
    static constexpr const char* MainmarketLbl = "MainmarketLbl";
    static constexpr const char* MainSpeedupNotification = "MainSpeedupNotification";
    static constexpr const char* NewPlaceAddLbl = "NewPlaceAddLbl";
    static constexpr const char* BalancePlace1Name = "BalancePlace1Name";
    static constexpr const char* BalancePlace2Name = "BalancePlace2Name";
    static constexpr const char* BalancePlace3Name = "BalancePlace3Name";
    static constexpr const char* BalancePlace4Name = "BalancePlace4Name";
    static constexpr const char* BalancePlace5Name = "BalancePlace5Name";
    static constexpr const char* BalancePlace6Name = "BalancePlace6Name";
    static constexpr const char* BalancePlace7Name = "BalancePlace7Name";
    static constexpr const char* BalancePlace8Name = "BalancePlace8Name";
    static constexpr const char* BalancePlace9Name = "BalancePlace9Name";
    static constexpr const char* ShopAutomate1Name = "ShopAutomate1Name";
    static constexpr const char* ShopAutomate1Desc = "ShopAutomate1Desc";
    static constexpr const char* ShopAutomate2Name = "ShopAutomate2Name";
    static constexpr const char* ShopAutomate2Desc = "ShopAutomate2Desc";
    static constexpr const char* ShopAutomate3Name = "ShopAutomate3Name";
    static constexpr const char* ShopAutomate3Desc = "ShopAutomate3Desc";
    static constexpr const char* ShopAutomate4Name = "ShopAutomate4Name";
    static constexpr const char* ShopAutomate4Desc = "ShopAutomate4Desc";
    static constexpr const char* ShopAutomate5Name = "ShopAutomate5Name";
    static constexpr const char* ShopAutomate5Desc = "ShopAutomate5Desc";
    static constexpr const char* ShopAutomate6Name = "ShopAutomate6Name";
    static constexpr const char* ShopAutomate6Desc = "ShopAutomate6Desc";
    static constexpr const char* ShopAutomate7Name = "ShopAutomate7Name";
    static constexpr const char* ShopAutomate7Desc = "ShopAutomate7Desc";
    static constexpr const char* ShopAutomate8Name = "ShopAutomate8Name";
    static constexpr const char* ShopAutomate8Desc = "ShopAutomate8Desc";
    static constexpr const char* ShopAutomate9Name = "ShopAutomate9Name";
    static constexpr const char* ShopAutomate9Desc = "ShopAutomate9Desc";
    static constexpr const char* ShopTimex2Name = "ShopTimex2Name";
    static constexpr const char* ShopTimex2Desc = "ShopTimex2Desc";
    static constexpr const char* ShopTimex3Name = "ShopTimex3Name";
    static constexpr const char* ShopTimex3Desc = "ShopTimex3Desc";
    static constexpr const char* ShopTimex4Name = "ShopTimex4Name";
    static constexpr const char* ShopTimex4Desc = "ShopTimex4Desc";
    static constexpr const char* ShopTimex5Name = "ShopTimex5Name";
    static constexpr const char* ShopTimex5Desc = "ShopTimex5Desc";
    static constexpr const char* ShopPlace1x3Name = "ShopPlace1x3Name";
    static constexpr const char* ShopPlace1x3Desc = "ShopPlace1x3Desc";
    static constexpr const char* ShopPlace2x3Name = "ShopPlace2x3Name";
    static constexpr const char* ShopPlace2x3Desc = "ShopPlace2x3Desc";
    static constexpr const char* ShopPlace3x3Name = "ShopPlace3x3Name";
    static constexpr const char* ShopPlace3x3Desc = "ShopPlace3x3Desc";
    static constexpr const char* ShopPlace4x3Name = "ShopPlace4x3Name";
    static constexpr const char* ShopPlace4x3Desc = "ShopPlace4x3Desc";
    static constexpr const char* ShopPlace5x3Name = "ShopPlace5x3Name";
    static constexpr const char* ShopPlace5x3Desc = "ShopPlace5x3Desc";
    static constexpr const char* ShopPlace6x3Name = "ShopPlace6x3Name";
    static constexpr const char* ShopPlace6x3Desc = "ShopPlace6x3Desc";
    static constexpr const char* ShopPlace7x3Name = "ShopPlace7x3Name";
    static constexpr const char* ShopPlace7x3Desc = "ShopPlace7x3Desc";
    static constexpr const char* ShopPlace8x3Name = "ShopPlace8x3Name";
    static constexpr const char* ShopPlace8x3Desc = "ShopPlace8x3Desc";
    static constexpr const char* ShopPlace9x3Name = "ShopPlace9x3Name";
    static constexpr const char* ShopPlace9x3Desc = "ShopPlace9x3Desc";
    static constexpr const char* InstantIncome4hName = "InstantIncome4hName";
    static constexpr const char* InstantIncome4hDesc = "InstantIncome4hDesc";
    static constexpr const char* InstantIncome24hName = "InstantIncome24hName";
    static constexpr const char* InstantIncome24hDesc = "InstantIncome24hDesc";
    static constexpr const char* InstantIncome7dName = "InstantIncome7dName";
    static constexpr const char* InstantIncome7dDesc = "InstantIncome7dDesc";
    static constexpr const char* ShopAllx2Name = "ShopAllx2Name";
    static constexpr const char* ShopAllx2Desc = "ShopAllx2Desc";
    static constexpr const char* ShopAllx3Name = "ShopAllx3Name";
    static constexpr const char* ShopAllx3Desc = "ShopAllx3Desc";
    static constexpr const char* ShopAllx4Name = "ShopAllx4Name";
    static constexpr const char* ShopAllx4Desc = "ShopAllx4Desc";
    static constexpr const char* ShopAllx5Name = "ShopAllx5Name";
    static constexpr const char* ShopAllx5Desc = "ShopAllx5Desc";
    static constexpr const char* PrestieInfoHeader = "PrestieInfoHeader";
    static constexpr const char* PrestigeInfoPerFlower = "PrestigeInfoPerFlower";
    static constexpr const char* PrestigeInfoTotal = "PrestigeInfoTotal";
    static constexpr const char* PrestigeInfoMore = "PrestigeInfoMore";
    static constexpr const char* ResetHeader = "ResetHeader";
    static constexpr const char* ResetLabelInfo = "ResetLabelInfo";
    static constexpr const char* ResetEarnLabel = "ResetEarnLabel";
    static constexpr const char* ResetLabelGetNow = "ResetLabelGetNow";
    static constexpr const char* ResetRequireLabel = "ResetRequireLabel";
    static constexpr const char* GenieHeader = "GenieHeader";
    static constexpr const char* GenieGetButton = "GenieGetButton";
    static constexpr const char* GeniePercentLabel = "GeniePercentLabel";
    static constexpr const char* GenieDurationLabel = "GenieDurationLabel";
    static constexpr const char* MainScreenGenieText = "MainScreenGenieText";
    static constexpr const char* DuplicateDialogHeader = "DuplicateDialogHeader";
    static constexpr const char* DuplicateDialogLabel = "DuplicateDialogLabel";
    static constexpr const char* DuplicateDialogButton = "DuplicateDialogButton";
    static constexpr const char* ShopLeftToday = "ShopLeftToday";
    static constexpr const char* ShopFlowerBoostHeader = "ShopFlowerBoostHeader";
    static constexpr const char* ShopFlowerBoostDesc = "ShopFlowerBoostDesc";
    static constexpr const char* TutorialBuildPlace = "TutorialBuildPlace";
    static constexpr const char* TutorialCollect1 = "TutorialCollect1";
    static constexpr const char* TutorialUpgrade = "TutorialUpgrade";
    static constexpr const char* TutorialCollect2 = "TutorialCollect2";
    static constexpr const char* TutorialAutomate = "TutorialAutomate";
    static constexpr const char* GenieNotification = "GenieNotification";
    static constexpr const char* BalancePlace1Desc = "BalancePlace1Desc";
    static constexpr const char* BalancePlace2Desc = "BalancePlace2Desc";
    static constexpr const char* BalancePlace3Desc = "BalancePlace3Desc";
    static constexpr const char* BalancePlace4Desc = "BalancePlace4Desc";
    static constexpr const char* BalancePlace5Desc = "BalancePlace5Desc";
    static constexpr const char* BalancePlace6Desc = "BalancePlace6Desc";
    static constexpr const char* BalancePlace7Desc = "BalancePlace7Desc";
    static constexpr const char* BalancePlace8Desc = "BalancePlace8Desc";
    static constexpr const char* BalancePlace9Desc = "BalancePlace9Desc";
    static constexpr const char* Music = "Music";
    static constexpr const char* Sound = "Sound";
    static constexpr const char* Haptic = "Haptic";
    static constexpr const char* On = "On";
    static constexpr const char* Off = "Off";
    static constexpr const char* NoThanks = "NoThanks";
    static constexpr const char* Summon = "Summon";
    static constexpr const char* GenieDescription = "GenieDescription";
    static constexpr const char* PerSecond = "PerSecond";
    static constexpr const char* FlyingTextGenieIncome = "FlyingTextGenieIncome";
    static constexpr const char* PlaceSkill0 = "PlaceSkill0";
    static constexpr const char* PlaceSkill1 = "PlaceSkill1";
    static constexpr const char* PlaceSkill2 = "PlaceSkill2";
    static constexpr const char* PlaceSkill3 = "PlaceSkill3";

    /// Every constant above, in order.
    static constexpr std::array<const char*, 122> All = {NoLocale,
                                                         MainUpgradeLbl,
                                                         MainProductivityLbl,
                                                         MainmarketLbl,
                                                         MainSpeedupNotification,
                                                         NewPlaceAddLbl,
                                                         BalancePlace1Name,
                                                         BalancePlace2Name,
                                                         BalancePlace3Name,
                                                         BalancePlace4Name,
                                                         BalancePlace5Name,
                                                         BalancePlace6Name,
                                                         BalancePlace7Name,
                                                         BalancePlace8Name,
                                                         BalancePlace9Name,
                                                         ShopAutomate1Name,
                                                         ShopAutomate1Desc,
                                                         ShopAutomate2Name,
                                                         ShopAutomate2Desc,
                                                         ShopAutomate3Name,
                                                         ShopAutomate3Desc,
                                                         ShopAutomate4Name,
                                                         ShopAutomate4Desc,
                                                         ShopAutomate5Name,
                                                         ShopAutomate5Desc,
                                                         ShopAutomate6Name,
                                                         ShopAutomate6Desc,
                                                         ShopAutomate7Name,
                                                         ShopAutomate7Desc,
                                                         ShopAutomate8Name,
                                                         ShopAutomate8Desc,
                                                         ShopAutomate9Name,
                                                         ShopAutomate9Desc,
                                                         ShopTimex2Name,
                                                         ShopTimex2Desc,
                                                         ShopTimex3Name,
                                                         ShopTimex3Desc,
                                                         ShopTimex4Name,
                                                         ShopTimex4Desc,
                                                         ShopTimex5Name,
                                                         ShopTimex5Desc,
                                                         ShopPlace1x3Name,
                                                         ShopPlace1x3Desc,
                                                         ShopPlace2x3Name,
                                                         ShopPlace2x3Desc,
                                                         ShopPlace3x3Name,
                                                         ShopPlace3x3Desc,
                                                         ShopPlace4x3Name,
                                                         ShopPlace4x3Desc,
                                                         ShopPlace5x3Name,
                                                         ShopPlace5x3Desc,
                                                         ShopPlace6x3Name,
                                                         ShopPlace6x3Desc,
                                                         ShopPlace7x3Name,
                                                         ShopPlace7x3Desc,
                                                         ShopPlace8x3Name,
                                                         ShopPlace8x3Desc,
                                                         ShopPlace9x3Name,
                                                         ShopPlace9x3Desc,
                                                         InstantIncome4hName,
                                                         InstantIncome4hDesc,
                                                         InstantIncome24hName,
                                                         InstantIncome24hDesc,
                                                         InstantIncome7dName,
                                                         InstantIncome7dDesc,
                                                         ShopAllx2Name,
                                                         ShopAllx2Desc,
                                                         ShopAllx3Name,
                                                         ShopAllx3Desc,
                                                         ShopAllx4Name,
                                                         ShopAllx4Desc,
                                                         ShopAllx5Name,
                                                         ShopAllx5Desc,
                                                         PrestieInfoHeader,
                                                         PrestigeInfoPerFlower,
                                                         PrestigeInfoTotal,
                                                         PrestigeInfoMore,
                                                         ResetHeader,
                                                         ResetLabelInfo,
                                                         ResetEarnLabel,
                                                         ResetLabelGetNow,
                                                         ResetRequireLabel,
                                                         GenieHeader,
                                                         GenieGetButton,
                                                         GeniePercentLabel,
                                                         GenieDurationLabel,
                                                         MainScreenGenieText,
                                                         DuplicateDialogHeader,
                                                         DuplicateDialogLabel,
                                                         DuplicateDialogButton,
                                                         ShopLeftToday,
                                                         ShopFlowerBoostHeader,
                                                         ShopFlowerBoostDesc,
                                                         TutorialBuildPlace,
                                                         TutorialCollect1,
                                                         TutorialUpgrade,
                                                         TutorialCollect2,
                                                         TutorialAutomate,
                                                         GenieNotification,
                                                         BalancePlace1Desc,
                                                         BalancePlace2Desc,
                                                         BalancePlace3Desc,
                                                         BalancePlace4Desc,
                                                         BalancePlace5Desc,
                                                         BalancePlace6Desc,
                                                         BalancePlace7Desc,
                                                         BalancePlace8Desc,
                                                         BalancePlace9Desc,
                                                         Music,
                                                         Sound,
                                                         Haptic,
                                                         On,
                                                         Off,
                                                         NoThanks,
                                                         Summon,
                                                         GenieDescription,
                                                         PerSecond,
                                                         FlyingTextGenieIncome,
                                                         PlaceSkill0,
                                                         PlaceSkill1,
                                                         PlaceSkill2,
                                                         PlaceSkill3};
};

}  // namespace hb
