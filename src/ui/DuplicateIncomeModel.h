#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ids/Id.h"
#include "core/reactive/Event.h"
#include "core/reactive/Observable.h"
#include "core/reactive/Subscription.h"
#include "services/ads/IAdsService.h"
#include "services/logic/IGeneratorsModule.h"
#include "ui/IViewModel.h"
#include "ui/PlayerStateSource.h"
#include "utils/ITimeUtils.h"

namespace hb {

class SimpleGuiManager;

/// The model of the doubled-offline-income dialog: the income gathered while the game was closed,
/// doubled for a watched rewarded video. Answering it (doubled or declined) clears the record, so
/// that an absence is doubled once at most. Its collaborators must outlive it.
class DuplicateIncomeModel : public IViewModel {
public:
    static constexpr const char* RewardedPlacement = "DefaultRewardedVideo";

    DuplicateIncomeModel(IGeneratorsModule& generatorsModule, IAdsService& ads, SimpleGuiManager& gui,
                         PlayerStateSource playerState, ITimeUtils& timeUtils);

    /// The video was skipped or failed: nothing was doubled and the dialog stays open, to accept
    /// again or decline.
    Event<> VideoFailed;

    /// The pending offline income.
    Observable<double>& IncomeAmount() { return _incomeAmount; }
    /// How long the player was away, in milliseconds, as of the dialog's last opening.
    Observable<double>& AwayMs() { return _awayMs; }
    /// The pending income place by place, largest first; places that earned nothing are left out.
    std::vector<std::pair<PlaceId, double>> PlaceIncomes() const;
    /// The localized name of the place's generator.
    std::string PlaceName(const PlaceId& placeId) const;

    /// Whether a rewarded video is ready, so that accepting can double.
    bool CanApply();
    /// Shows the rewarded video; once watched, the income is paid a second time and the dialog
    /// closes. A failed or skipped video raises VideoFailed and leaves the dialog open.
    void Recieve();
    /// Keeps the single income and closes the dialog.
    void Close();

private:
    IGeneratorsModule& _generatorsModule;
    IAdsService& _ads;
    SimpleGuiManager& _gui;
    PlayerStateSource _playerState;
    ITimeUtils& _timeUtils;
    Observable<double> _incomeAmount{0.0};
    Observable<double> _awayMs{0.0};
    Subscription _simulated;
    Subscription _shown;
};

}  // namespace hb
