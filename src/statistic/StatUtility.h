#pragma once

namespace hb {

/// Names of the analytics events and their parameters.
struct StatUtility {
    enum class AdvType { Interstitial = 0, Rewarded = 1 };

    static constexpr const char* TutorialStepDone = "TutorialStepDone";
    static constexpr const char* GeneratorBuilded = "GeneratorBuilded";
    static constexpr const char* AdvStartInterstitial = "AdvStartInterstitial";
    static constexpr const char* AdvStartRewarded = "AdvStartRewarded";
    static constexpr const char* GenieOffer = "GenieOffer";
    static constexpr const char* GenieConfirm = "GenieConfirm";
    static constexpr const char* Reborn = "Reborn";
    static constexpr const char* ParamLevel = "Level";  // no event uses it
    static constexpr const char* ParamId = "Id";
    /// {0}: the place id.
    static constexpr const char* GeneratorNBuilded = "Generator{0}Builded";
};

}  // namespace hb
