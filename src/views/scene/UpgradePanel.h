#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/math/Vec3.h"
#include "core/reactive/Subscription.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "views/scene/UpgradeCircle.h"

namespace hb {

class GeneratorView;
class IGenerator;
class IMainScreenHooks;
class LogicService;

/// The shared upgrade panel: open for at most one place at a time, one circle per skill of that
/// place. Skills are bought strictly in order: only the first skill that is not full can be
/// bought, always one level at a time. The panel docks at the top of the screen for a place of
/// the garden's bottom row and at the bottom for the rows above; while it is open, its place is
/// drawn above the interface. Upgrade mode ending
/// any other way (the main screen's cancel, a prestige reset) hides it too.
class UpgradePanel : public engine::Component {
public:
    static constexpr const char* keyTitle = "{0}Skill{1}";
    static constexpr std::size_t SkillCount = 4;

    /// What the scene made for the panel.
    struct Parts {
        std::array<engine::ComponentRef<UpgradeCircle>, SkillCount> circles;
        engine::ComponentRef<engine::Button> closeButton;
        engine::ObjectRef panel;  // active while open
        engine::ComponentRef<engine::Text> title;
        /// The panel's centre (canvas y) at the bottom and at the top of the screen, and the line
        /// between the garden's bottom row and the rows above it.
        float lowCentreY = 0;
        float highCentreY = 0;
        float splitY = 0;
    };

    explicit UpgradePanel(Parts parts) : _parts(std::move(parts)) {}

    /// Shows the skills of `model`, whose keeper stands at `position` (canvas units), for
    /// `view`; hides the panel of the place shown before.
    void Open(IGenerator& model, Vec3 position, GeneratorView& view, LogicService& logic);
    /// Hides the panel and ends upgrade mode.
    void Close();
    /// Hides the panel only.
    void Refresh();
    std::vector<Subscription> InitCircles(IGenerator& model, Vec3 position, LogicService& logic);
    /// Buys one level of the first skill with room, then shows the skills again.
    void OnClickUpgrade(IGenerator& model, Vec3 position, LogicService& logic);
    /// The localized name of skill `skillId` of place `placeId`.
    static std::string GetLocalizedTitle(const std::string& placeId, int skillId);
    static void SetGeneratorsForward(GeneratorView& view, bool state);

    bool IsOpen() const;
    /// The place shown; empty while closed.
    const std::string& OpenPlace() const { return _openPlace; }

protected:
    void Start() override;

private:
    Parts _parts;
    IMainScreenHooks* m_mainScreen = nullptr;
    std::function<void()> m_refresh;
    std::vector<Subscription> _circleSubscriptions;  // of the latest InitCircles
    Subscription _upgradeMode;                       // of the place shown
    std::string _openPlace;
};

}  // namespace hb
