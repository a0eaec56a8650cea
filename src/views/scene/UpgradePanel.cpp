/*
 * Shows one place's skills at a time and takes back all it set up when the panel hides. Open fills
 * the circles through InitCircles and stores in m_refresh a closure that undoes the opening; Open,
 * Close and Refresh all hide by running it. A click on a circle goes to OnClickUpgrade, which buys
 * a level and fills the circles again from the model. The circles' callbacks hold references to
 * the model and the logic service, so both must outlive the stored subscriptions.
 */
#include "views/scene/UpgradePanel.h"

#include <utility>

#include "core/data/CurrencyType.h"
#include "engine/core/Scene.h"
#include "localization/Localization.h"
#include "services/logic/IGenerator.h"
#include "services/logic/LogicService.h"
#include "views/scene/GeneratorView.h"
#include "views/scene/IMainScreenHooks.h"

namespace hb {

void UpgradePanel::Start() {
    m_mainScreen = Object().GetScene().FindComponent<IMainScreenHooks>();
    if (engine::Button* close = _parts.closeButton.Get()) {
        close->OnClick().Add([this] { Close(); });
    }
}

bool UpgradePanel::IsOpen() const {
    const engine::SceneObject* panel = _parts.panel.Get();
    return panel != nullptr && panel->ActiveSelf();
}

void UpgradePanel::Open(IGenerator& model, Vec3 position, GeneratorView& view, LogicService& logic) {
    if (m_refresh) {
        m_refresh();
    }
    _circleSubscriptions = InitCircles(model, position, logic);
    if (engine::Text* title = _parts.title.Get()) {
        title->SetText(Localization::GetValue(model.Name()));
    }
    if (engine::SceneObject* panel = _parts.panel.Get()) {
        engine::RectTransform& rect = panel->Layout();
        const Vec2 at = rect.AnchoredPosition();
        rect.SetAnchoredPosition({at.x, position.y < _parts.splitY ? _parts.highCentreY : _parts.lowCentreY});
        panel->SetActive(true);
    }
    SetGeneratorsForward(view, true);
    _openPlace = view.GetPlaceId();
    // The closure holds a component reference instead of the view itself, so a view that is gone
    // by the time the panel hides is skipped.
    m_refresh = [this, shown = engine::ComponentRef<GeneratorView>(view)] {
        if (GeneratorView* place = shown.Get()) {
            SetGeneratorsForward(*place, false);
        }
        if (engine::SceneObject* panel = _parts.panel.Get()) {
            panel->SetActive(false);
        }
        _circleSubscriptions.clear();
        _openPlace.clear();
        _upgradeMode.Reset();
    };
    _upgradeMode = model.IsUpgradeState().Changed().Subscribe([this](const bool& upgrading) {
        if (!upgrading) {
            Refresh();
        }
    });
}

void UpgradePanel::Close() {
    if (m_refresh) {
        // Emptied before it runs, so a nested or second hide finds nothing to do. The panel has
        // also stopped listening to upgrade mode by the time UpgradeClosed is called.
        std::exchange(m_refresh, nullptr)();
    }
    if (m_mainScreen != nullptr) {
        m_mainScreen->UpgradeClosed();
    }
}

void UpgradePanel::Refresh() {
    if (m_refresh) {
        std::exchange(m_refresh, nullptr)();
    }
}

std::vector<Subscription> UpgradePanel::InitCircles(IGenerator& model, Vec3 position, LogicService& logic) {
    std::vector<Subscription> subscriptions;
    const std::vector<int>& maxLevels = logic.Balance().Common.MaxGeneratorLevels;
    const double soft = logic.CurrencyModule().Currencies().at(CurrencyType::Soft).Value();
    const std::string& placeId = model.getPlaceId().Value();
    // Exactly one circle at most is available. With caps of 10 and levels 10, 4, 0, 0 the first is
    // full, the second is available and sets this flag, and the last two stay locked.
    bool earlierHasRoom = false;
    for (std::size_t i = 0; i < _parts.circles.size(); ++i) {
        UpgradeCircle* circle = _parts.circles[i].Get();
        if (circle == nullptr) {
            continue;
        }
        const int level = model.generatorData().GeneratorLevels.at(i);
        const int max = maxLevels.at(i);
        const double cost = model.GetUpgradeCost(1);
        const bool available = level < max && !earlierHasRoom;
        subscriptions.push_back(circle->Init(
            available, cost <= soft, level >= max, GetLocalizedTitle(placeId, static_cast<int>(i)), logic,
            [this, &model, position, &logic] { OnClickUpgrade(model, position, logic); }, position));
        circle->SetState([&model, i] { return model.generatorData().GeneratorLevels.at(i); },
                         [&maxLevels, i] { return maxLevels.at(i); },
                         [&model] { return model.GetUpgradeCost(1); });
        circle->UpdateState();
        circle->CheckGetMaxJustNow(placeId);
        earlierHasRoom = earlierHasRoom || level < max;
    }
    return subscriptions;
}

void UpgradePanel::OnClickUpgrade(IGenerator& model, Vec3 position, LogicService& logic) {
    // Buying comes first: the refill reads the new levels, and CheckGetMaxJustNow compares them
    // with the previous fill.
    model.Upgrade(1);
    _circleSubscriptions = InitCircles(model, position, logic);
}

std::string UpgradePanel::GetLocalizedTitle(const std::string& placeId, int skillId) {
    std::string key = keyTitle;
    // For place "place2" and skill 1 the key becomes "place2Skill1". The id goes in last, so its
    // text is not searched for placeholders.
    key.replace(key.find("{1}"), 3, std::to_string(skillId));
    key.replace(key.find("{0}"), 3, placeId);
    return Localization::GetValue(key);
}

void UpgradePanel::SetGeneratorsForward(GeneratorView& view, bool state) { view.SetForward(state); }

}  // namespace hb
