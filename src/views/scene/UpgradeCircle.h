#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/math/Vec3.h"
#include "core/reactive/Subscription.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/utils/DiContainer.h"
#include "views/elements/CurrencyButton.h"
#include "views/elements/RepeatButton.h"

namespace hb {

class IEffects;
class LogicService;
class SoundManager;
class Vibrator;

/// One skill of a place in the upgrade panel: its title, level and fill, the price of its next
/// level, and a button that buys one level a click and repeats while held. A skill is available
/// only when every skill before it is full; a full skill wears a crown, which arrives with a
/// reward effect right after the upgrade that filled it. Holding the button repeats while the
/// skill is available and the balance covers its price, also when the money came in after the
/// panel opened.
class UpgradeCircle : public engine::Component, public engine::IInjectable {
public:
    static constexpr float notAllowedAlpha = 0.4f;
    static constexpr float pitchFrom = 0.5f;
    static constexpr float pitchTo = 2.f;

    /// What the scene made for the circle.
    struct Parts {
        engine::ObjectRef fullUpgradedCrown;
        engine::ObjectRef fullUpgradedShine;
        engine::ObjectRef price;   // shown while available
        engine::ObjectRef locked;  // shown while an earlier skill is not full
        engine::ComponentRef<engine::Image> filled;
        engine::ComponentRef<engine::Text> titleLabel;
        engine::ComponentRef<engine::Text> levelLabel;
        engine::ComponentRef<CurrencyButton> currencyButton;
        engine::ComponentRef<engine::CanvasGroup> group;
        engine::ComponentRef<RepeatButton> repeatButton;
        engine::ObjectRef circleContent;  // punched by a refused click
    };

    explicit UpgradeCircle(Parts parts) : _parts(std::move(parts)) {}

    void Inject(engine::DiContainer& container) override;

    /// Shows the skill's availability and title and follows the soft balance of `logic`; the
    /// returned link ends that. `onUpgrade` runs on an accepted click; `generatorPosition` (canvas
    /// units) is where the reward effect plays.
    [[nodiscard]] Subscription Init(bool available, bool enoughMoney, bool alreadyBuyed,
                                    const std::string& title, LogicService& logic,
                                    std::function<void()> onUpgrade, Vec3 generatorPosition);
    void SetAvailable(bool available, bool enoughMoney, bool alreadyBuyed);
    /// The skill's live level, cap and next price.
    void SetState(std::function<int()> getCurrentLevel, std::function<int()> getMaxLevel,
                  std::function<double()> getUpdatePrice);
    void UpdateState();
    void SetProgress(float fract);
    /// Plays the reward effect when this initialisation of `itemId` finds the skill full and
    /// the previous one, of the same place, did not.
    void CheckGetMaxJustNow(const std::string& itemId);
    void PlayGetMaxJustNowEffects();
    void OnClick();
    void NotAllowedClick();
    /// Rises from pitchFrom to pitchTo as the skill fills.
    float Pitch() const;

protected:
    void Start() override;

private:
    /// Repeating on while the skill can be bought with `enoughMoney`.
    void AllowRepeat(bool enoughMoney);

    Parts _parts;
    bool _available = false;
    bool _alreadyBuyed = false;
    SoundManager* m_soundManager = nullptr;
    Vibrator* m_vibrator = nullptr;
    IEffects* m_placeUpgradedFX = nullptr;
    std::function<int()> m_getCurrentLevel;
    std::function<int()> m_getMaxLevel;
    std::function<double()> m_getUpdatePrice;
    std::function<void()> m_onUpgrade;
    Vec3 m_generatorPosition;
    std::optional<bool> lastState;
    std::string lastStateFor;
    std::vector<Subscription> _buttonSubscriptions;
};

}  // namespace hb
