/*
 * Turns taps into soft currency and keeps a sliding count of recent ones. Push handles a tap at
 * once, while FixedUpdate lets the count fall when tapping stops. Income is costly to sum over all
 * generators, so upgrades, boost changes and prestige changes merely raise a flag, and LateUpdate
 * does the sum at most once per call. Inject must precede Start and Push, which use the injected
 * pointers unchecked.
 */
#include "services/logic/TempSpeedupModule.h"

#include <algorithm>

#include "core/data/CurrencyType.h"
#include "services/ads/IAdsService.h"
#include "services/logic/Generator.h"
#include "services/logic/IBoostsModule.h"
#include "services/logic/ICurrencyModule.h"

namespace hb {

TempSpeedupModule::TempSpeedupModule(IGameClock& clock) : _clock(clock) {}

void TempSpeedupModule::Inject(IAdsService& adsService, ICurrencyModule& currencyModule,
                               IBoostsModule& boostModule) {
    m_adsService = &adsService;
    m_currencyModule = &currencyModule;
    m_boostModule = &boostModule;
}

void TempSpeedupModule::Start() { Subscribe(); }

void TempSpeedupModule::Subscribe() {
    // Emptying the list first keeps a repeated Start from stacking up subscriptions.
    _subscriptions.clear();
    _subscriptions.push_back(m_boostModule->BoostApplyed.Subscribe(
        [this](const BoostId&, std::optional<double>) { NeedRecalculate(); }));
    _subscriptions.push_back(
        m_boostModule->BoostRemoved.Subscribe([this](const BoostId&) { NeedRecalculate(); }));
    _subscriptions.push_back(m_boostModule->OnReset.Subscribe([this] { NeedRecalculate(); }));
    _subscriptions.push_back(
        m_currencyModule->Currencies().at(CurrencyType::Prestige).Subscribe([this](const double&) {
            NeedRecalculate();
        }));
}

void TempSpeedupModule::Register(Generator& registerMe) {
    m_allGenerators.push_back(&registerMe);
    registerMe.OnUpgrade([this] { NeedRecalculate(); });
    // A new generator changes the sum too, so the first LateUpdate after registration computes the
    // revenue.
    needRecalculateRevenue = true;
}

void TempSpeedupModule::NeedRecalculate() { needRecalculateRevenue = true; }

void TempSpeedupModule::Push() {
    CheckShowAdv();
    RegisterClick();
    GiveRevenueForClick();
}

float TempSpeedupModule::clickCountFract() const {
    // With limits 0 and 10, 5 taps give 0.5, and 12 taps give 1.2, which is clamped to 1.
    const float fract = float(_clickCount.Value() - minClickCount) / float(maxClickCount - minClickCount);
    return std::clamp(fract, 0.0f, 1.0f);
}

void TempSpeedupModule::FixedUpdate() { RecalculateClickCountForLastSecond(); }

void TempSpeedupModule::LateUpdate() {
    if (needRecalculateRevenue) {
        // Cleared before the sum, so a request raised by an observer of the new revenue survives
        // for the next call.
        needRecalculateRevenue = false;
        RecalculateRevenueForClick();
    }
}

void TempSpeedupModule::CheckShowAdv() {
    counter += 1;
    // The counter goes back to 0 only when an ad is shown; while none can be, it keeps growing and
    // each further tap asks again.
    if (counter >= adEvery && m_adsService->CanShowAd(AdType::Interstitial, placement)) {
        counter = 0;
        m_adsService->Show(AdType::Interstitial, placement, [](bool) {});
    }
}

void TempSpeedupModule::RegisterClick() {
    clickTimes.push_back(_clock.Time());
    RecalculateClickCountForLastSecond();
}

void TempSpeedupModule::GiveRevenueForClick() {
    // Pays nothing before the first LateUpdate has computed a value; later taps use the last
    // computed one, even if a recalculation is waiting.
    if (const std::optional<double>& revenue = _revenueForClick.Value()) {
        m_currencyModule->Receive(CurrencyType::Soft, *revenue);
    }
}

void TempSpeedupModule::RecalculateClickCountForLastSecond() {
    const float now = _clock.Time();
    // A tap exactly one window old still counts. For taps at 10.0 and 10.4 and a clock of 11.2,
    // the ages are 1.2 and 0.8, so one remains.
    std::erase_if(clickTimes, [now](float time) { return now - time > clickWindow; });
    _clickCount.Set(static_cast<int>(clickTimes.size()));
}

void TempSpeedupModule::RecalculateRevenueForClick() {
    double revenue = 0;
    for (const Generator* generator : m_allGenerators) {
        revenue += generator->GetIncomePerSecond();
    }
    _revenueForClick.Set(revenue);
}

}  // namespace hb
