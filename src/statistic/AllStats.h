#pragma once

#include <memory>
#include <string>

#include "platform/AnalyticsParams.h"
#include "platform/IAttributionSdk.h"
#include "platform/ISocialSdk.h"
#include "statistic/StatUtility.h"

namespace hb {

/// The game's analytics reports: which event goes to which SDK, with which parameter.
/// A static facade over the two SDKs that the start-up tasks install; a report to an SDK not
/// installed yet is dropped. Reports never check an SDK's state nor catch its errors.
class AllStats {
public:
    /// Takes over the SDK; `Reset` drops both (tests).
    static void SetSocialSdk(std::unique_ptr<ISocialSdk> sdk);
    static void SetAttributionSdk(std::unique_ptr<IAttributionSdk> sdk);
    static ISocialSdk* SocialSdk();
    static IAttributionSdk* AttributionSdk();
    static void Reset();

    /// "GeneratorBuilded" with "Id" to the social SDK; also "Generator{id}Builded" without
    /// parameters to the attribution SDK when the place id contains a "6" or a "7".
    static void ReportGeneratorBuyed(const std::string& generatorId);
    static void ReportGenieOffer();
    static void ReportGenieConfirm();
    /// `rebornIndex`: the resets done before this one.
    static void ReportReborn(int rebornIndex);
    static void ReportTutorialStepDone(const std::string& tutorialStep);
    /// To the attribution SDK; an unknown kind reports nothing.
    static void ReportAdvStart(StatUtility::AdvType type);

    static void ReportAll(const std::string& eventName, const AnalyticsParams& values);
    static void ReportSocial(const std::string& eventName, const AnalyticsParams& values);
    static void ReportAttribution(const std::string& eventName, const AnalyticsStrings& values);
    static AnalyticsStrings ToStringDictionary(const AnalyticsParams& values);

private:
    struct State {
        std::unique_ptr<ISocialSdk> social;
        std::unique_ptr<IAttributionSdk> attribution;
        AnalyticsParams statDictionary;  // cleared and refilled by every report
    };
    static State& S();
    /// The shared parameter map, cleared.
    static AnalyticsParams& Fresh();
};

}  // namespace hb
