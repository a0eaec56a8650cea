/*
 * Turns game events into analytics calls through one static state that holds both SDKs and a
 * shared parameter map. A report for the social SDK takes the emptied map, fills in its parameter
 * if it has one, and goes through ReportAll, which reaches that SDK alone. Attribution events are
 * sent by separate calls with their own values.
 */
#include "statistic/AllStats.h"

namespace hb {

// The state is constructed on the first call, so it is ready whichever caller comes first.
AllStats::State& AllStats::S() {
    static State state;
    return state;
}

// Hands out a reference to the one shared map, so the values of a report last only until the next
// one.
AnalyticsParams& AllStats::Fresh() {
    S().statDictionary.clear();
    return S().statDictionary;
}

void AllStats::SetSocialSdk(std::unique_ptr<ISocialSdk> sdk) { S().social = std::move(sdk); }
void AllStats::SetAttributionSdk(std::unique_ptr<IAttributionSdk> sdk) { S().attribution = std::move(sdk); }
ISocialSdk* AllStats::SocialSdk() { return S().social.get(); }
IAttributionSdk* AllStats::AttributionSdk() { return S().attribution.get(); }
// Replacing the state destroys both SDKs, so pointers obtained earlier from SocialSdk or
// AttributionSdk are no longer valid.
void AllStats::Reset() { S() = State{}; }

void AllStats::ReportGeneratorBuyed(const std::string& generatorId) {
    AnalyticsParams& values = Fresh();
    values[StatUtility::ParamId] = generatorId;
    ReportAll(StatUtility::GeneratorBuilded, values);
    // One matching character anywhere is enough: "7" and "16" qualify, "5" does not.
    if (generatorId.find_first_of("67") != std::string::npos) {
        std::string eventName = StatUtility::GeneratorNBuilded;
        // Replaces the three characters of the marker, so the id "7" gives "Generator7Builded".
        eventName.replace(eventName.find("{0}"), 3, generatorId);
        ReportAttribution(eventName, {});
    }
}

void AllStats::ReportGenieOffer() { ReportAll(StatUtility::GenieOffer, Fresh()); }

void AllStats::ReportGenieConfirm() { ReportAll(StatUtility::GenieConfirm, Fresh()); }

void AllStats::ReportReborn(int rebornIndex) {
    AnalyticsParams& values = Fresh();
    values[StatUtility::ParamId] = rebornIndex;
    ReportAll(StatUtility::Reborn, values);
}

void AllStats::ReportTutorialStepDone(const std::string& tutorialStep) {
    AnalyticsParams& values = Fresh();
    values[StatUtility::ParamId] = tutorialStep;
    ReportAll(StatUtility::TutorialStepDone, values);
}

void AllStats::ReportAdvStart(StatUtility::AdvType type) {
    switch (type) {
        case StatUtility::AdvType::Rewarded:
            ReportAttribution(StatUtility::AdvStartRewarded, {});
            break;
        case StatUtility::AdvType::Interstitial:
            ReportAttribution(StatUtility::AdvStartInterstitial, {});
            break;
    }
}

void AllStats::ReportAll(const std::string& eventName, const AnalyticsParams& values) {
    ReportSocial(eventName, values);
}

void AllStats::ReportSocial(const std::string& eventName, const AnalyticsParams& values) {
    if (ISocialSdk* sdk = SocialSdk()) {
        sdk->LogAppEvent(eventName, std::nullopt, values);
    }
}

void AllStats::ReportAttribution(const std::string& eventName, const AnalyticsStrings& values) {
    if (IAttributionSdk* sdk = AttributionSdk()) {
        sdk->SendEvent(eventName, values);
    }
}

AnalyticsStrings AllStats::ToStringDictionary(const AnalyticsParams& values) {
    AnalyticsStrings texts;
    for (const auto& [name, value] : values) {
        texts[name] = std::visit(
            [](const auto& v) -> std::string {
                // Chosen at compile time, because std::to_string does not accept text: the int 3
                // becomes "3", while text is returned unchanged.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) {
                    return std::to_string(v);
                } else {
                    return v;
                }
            },
            value);
    }
    return texts;
}

}  // namespace hb
