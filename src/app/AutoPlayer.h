#pragma once

namespace hb {

class BuildConfirmModel;
class LocalAdNetwork;
class LogicService;

/// A simple built-in player for headless runs, working on the logic's own calls: collects
/// every store, builds the next place it can pay, upgrades the cheapest level it can pay, buys
/// the shop items it can afford (watching the rewarded videos of ad-priced ones to the end)
/// and takes the prestige reset once it is allowed and pays at least the flowers it holds.
/// Soft-priced items are bought only when they cost a small part of the balance, so that
/// building and upgrading come first.
class AutoPlayer {
public:
    /// The share of the soft balance a soft-priced shop item may cost.
    static constexpr double SoftShopShare = 0.1;
    /// Upgrades bought in one turn at most, so that one turn stays short.
    static constexpr int MaxUpgradesPerTurn = 100;

    /// `buildConfirm`: the build confirmation that every build waits for, answered yes at once;
    /// nullptr when builds need no answer. All must outlive the player.
    AutoPlayer(LogicService& logic, LocalAdNetwork& adNetwork, BuildConfirmModel* buildConfirm);

    /// One turn of play.
    void Act();
    /// Ends the advertisements on show: rewarded videos watched to the end, interstitials
    /// closed. Call once a frame, after the network's events.
    void WatchAds();

    int Builds() const { return _builds; }
    int Upgrades() const { return _upgrades; }
    int Purchases() const { return _purchases; }
    int Reborns() const { return _reborns; }

private:
    void CollectAll();
    void BuildNext();
    void UpgradeCheapest();
    void BuyAffordable();
    bool RebornPaysOff() const;

    LogicService& _logic;
    LocalAdNetwork& _adNetwork;
    BuildConfirmModel* _buildConfirm;
    int _builds = 0;
    int _upgrades = 0;
    int _purchases = 0;
    int _reborns = 0;
};

}  // namespace hb
