/*
 * Ties the dialog's labels and icons to the model's observable values and hands the player's
 * answer back through BuildResult. The still icon and the cloned animated one take turns:
 * SpawnAnimatedIcon decides which is visible, while ShowPlaceArt only changes the still one's
 * drawing.
 */
#include "views/screens/BuildConfirmScreen.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/VectorShape.h"
#include "views/elements/ShopIcon.h"

namespace hb {

void BuildConfirmScreen::OnInit(BuildConfirmModel* model) {
    _model = model;
    // Cleared before the null check, so a null model also ends the links to the former one.
    _subscriptions.clear();
    if (_model == nullptr) {
        return;
    }
    _subscriptions.push_back(_model->Name().Subscribe([this](const std::string& name) {
        if (engine::Text* title = NameLabel()) {
            title->SetText(name);
        }
    }));
    _subscriptions.push_back(
        _model->IconName().Subscribe([this](const std::string& icon) { ShowPlaceArt(icon); }));
    _subscriptions.push_back(_model->AnimatedIcon().Subscribe(
        [this](const engine::SceneObject* const& iconTemplate) { SpawnAnimatedIcon(iconTemplate); }));
    _subscriptions.push_back(_model->Desc().Subscribe([this](const std::string& description) {
        if (engine::Text* label = _descrption.Get()) {
            label->SetText(description);
        }
    }));
}

void BuildConfirmScreen::SpawnAnimatedIcon(const engine::SceneObject* iconTemplate) {
    if (engine::SceneObject* spawned = _spawnedAniamtedIcon.Get()) {
        spawned->Destroy();
    }
    // Reset before the early return below, so SpawnedAnimatedIcon gives nullptr when no new copy
    // follows.
    _spawnedAniamtedIcon.Reset();
    engine::SceneObject* container = _animatedIconContainer.Get();
    if (engine::Image* standIn = Icon()) {
        // The still icon hides only when a copy can really be made, which takes both a template
        // and a container.
        standIn->Object().SetActive(iconTemplate == nullptr || container == nullptr);
    }
    if (iconTemplate == nullptr || container == nullptr) {
        return;
    }
    engine::SceneObject& spawned = Object().GetScene().CloneObject(*iconTemplate, container);
    spawned.SetLocalPosition({0, 0, 0});
    _spawnedAniamtedIcon = spawned;
}

void BuildConfirmScreen::ShowPlaceArt(const std::string& icon) {
    engine::Image* image = Icon();
    if (image == nullptr) {
        return;
    }
    const std::string art = ShopIcon::ArtOf(icon);
    // The shop's fallback drawing is swapped for the sprout; known art passes through unchanged.
    image->SetShape(engine::VectorShape::Svg(art == ShopIcon::FallbackArt ? StandInArt : art));
}

void BuildConfirmScreen::OnResultOk() {
    if (_model != nullptr) {
        _model->BuildResult(true);
    }
}

void BuildConfirmScreen::OnResultCancel() {
    if (_model != nullptr) {
        _model->BuildResult(false);
    }
}

}  // namespace hb
