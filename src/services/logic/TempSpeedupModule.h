#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Observable.h"
#include "core/reactive/Subscription.h"
#include "services/logic/IGameClock.h"

namespace hb {

class Generator;
class IAdsService;
class IBoostsModule;
class ICurrencyModule;

/// The tap button's logic: each tap pays one second of the whole income; counts the taps of
/// the last second. Lives as long as the game scene; its collaborators arrive by `Inject`
/// once the logic exists, before `Start`.
class TempSpeedupModule {
public:
    static constexpr int adEvery = 1;
    static constexpr const char* placement = "speedupForClick";
    static constexpr int minClickCount = 0;
    static constexpr int maxClickCount = 10;
    static constexpr float clickWindow = 1.0f;  // seconds

    explicit TempSpeedupModule(IGameClock& clock);
    TempSpeedupModule(const TempSpeedupModule&) = delete;
    TempSpeedupModule& operator=(const TempSpeedupModule&) = delete;

    void Inject(IAdsService& adsService, ICurrencyModule& currencyModule, IBoostsModule& boostModule);
    /// Follows the changes of income; needs `Inject` first.
    void Start();

    /// Called by each generator's constructor; the generator must outlive this module's use.
    void Register(Generator& registerMe);
    /// One tap.
    void Push();
    /// Taps of the last second over `maxClickCount`, clamped to 0..1.
    float clickCountFract() const;
    void NeedRecalculate();

    /// Every fixed step: drops taps older than the window.
    void FixedUpdate();
    /// Late in every frame: recomputes the revenue when asked to.
    void LateUpdate();

    Observable<int>& clickCount() { return _clickCount; }
    /// None until first computed; then the income per second of all registered generators.
    Observable<std::optional<double>>& revenueForClick() { return _revenueForClick; }

private:
    void Subscribe();
    void CheckShowAdv();
    void RegisterClick();
    void GiveRevenueForClick();
    void RecalculateClickCountForLastSecond();
    void RecalculateRevenueForClick();

    IGameClock& _clock;
    IAdsService* m_adsService = nullptr;
    ICurrencyModule* m_currencyModule = nullptr;
    IBoostsModule* m_boostModule = nullptr;

    Observable<std::optional<double>> _revenueForClick;
    std::vector<Generator*> m_allGenerators;
    std::vector<float> clickTimes;
    Observable<int> _clickCount{0};
    bool needRecalculateRevenue = false;
    int counter = 0;
    std::vector<Subscription> _subscriptions;
};

}  // namespace hb
