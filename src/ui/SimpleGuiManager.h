#pragma once

#include <memory>
#include <set>
#include <typeindex>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "ui/AbstractScreen.h"
#include "ui/IFlowersEffect.h"
#include "ui/IViewModel.h"
#include "ui/IViewModelProvider.h"

namespace hb {

/// The one screen manager of the game scene. Every screen and dialog is reached through it by
/// the type of its model: a full-screen request replaces the current full screen, a dialog is
/// shown on top and not tracked. The scene lists the screens and the flowers effect; the last
/// start-up task registers the models, which the manager owns from then on. The models' services
/// must outlive the manager.
class SimpleGuiManager : public engine::Component, public IViewModelProvider {
public:
    /// Raised after every Show, full screen or dialog, with the model type shown.
    Event<std::type_index> ScreenShown;

    /// Scene set-up: appends a screen; the first screen serving a type is the one shown for it.
    void AddScreen(AbstractScreen& screen) { _screens.emplace_back(screen); }
    /// Scene set-up: the flowers transition; none leaves ShowFlowers and HideFlowers doing nothing.
    void SetFlowersEffect(IFlowersEffect* flowersEffect) { _flowersEffect = flowersEffect; }

    /// Registers a model (no check for duplicates) and keeps it for the life of the manager.
    template <class T>
    T& AddModel(std::unique_ptr<T> model) {
        T& added = *model;
        _models.push_back(std::move(model));
        return added;
    }
    /// Every screen, in list order, fetches its model and subscribes to it.
    void Init();

    /// Shows the screen serving T. As a full screen (`isDialog` false) it first hides the current
    /// full screen, even when that is the same screen, and becomes the current one; open dialogs
    /// stay. A type that no screen serves is logged once and shows nothing.
    template <class T>
    void Show(bool isDialog) {
        Show(typeid(T), isDialog);
    }
    /// Hides the screen serving T; the current full screen stays the current one.
    template <class T>
    void Close() {
        Close(typeid(T));
    }
    /// Whether the screen serving T is on show (an animated one until its hide animation ends).
    template <class T>
    bool IsShown() const {
        return IsShown(typeid(T));
    }
    /// The full screen shown last; nullptr before the first.
    AbstractScreen* Current() const { return _current.Get(); }

    /// The flowers effect's covering and uncovering animations.
    void ShowFlowers();
    void HideFlowers();

protected:
    IViewModel* FindModel(std::type_index type) const override;

private:
    void Show(std::type_index modelType, bool isDialog);
    void Close(std::type_index modelType);
    bool IsShown(std::type_index modelType) const;
    AbstractScreen* FindScreen(std::type_index modelType) const;

    std::vector<engine::ComponentRef<AbstractScreen>> _screens;
    engine::ComponentRef<IFlowersEffect> _flowersEffect;
    std::vector<std::unique_ptr<IViewModel>> _models;
    engine::ComponentRef<AbstractScreen> _current;
    std::set<std::type_index> _reportedMissing;  // types without a screen, logged once each
};

}  // namespace hb
