#pragma once

#include <string>
#include <vector>

#include "core/reactive/Subscription.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/AbstractDialogScreen.h"
#include "ui/BuildConfirmModel.h"

namespace hb {

/// Asks before a place is built: the place's name as the title, its description and its animated
/// icon. Accept builds; decline, the close cross and a tap beside the dialog leave the place empty.
/// The dialog's icon shows the place's flower, or a sprout for a place without known art; it
/// stands in for a place without an animated icon.
class BuildConfirmScreen : public AbstractDialogScreen<BuildConfirmModel> {
public:
    /// The icon's art for a place without art of its own.
    static constexpr const char* StandInArt = "sprout";

    /// Scene set-up: the description label and the parent of the animated icon.
    void SetDescription(engine::Text& description) { _descrption = description; }
    void SetAnimatedIconContainer(engine::SceneObject& container) { _animatedIconContainer = container; }

    /// Replaces the shown animated icon by a copy of `iconTemplate` (none: only removes it).
    void SpawnAnimatedIcon(const engine::SceneObject* iconTemplate);
    /// The copy on show, or nullptr.
    engine::SceneObject* SpawnedAnimatedIcon() const { return _spawnedAniamtedIcon.Get(); }
    /// Shows the art of the place whose icon is called `icon` ("place2").
    void ShowPlaceArt(const std::string& icon);

protected:
    void OnInit(BuildConfirmModel* model) override;
    void OnResultOk() override;
    void OnResultCancel() override;

private:
    engine::ComponentRef<engine::Text> _descrption;
    engine::ObjectRef _animatedIconContainer;
    engine::ObjectRef _spawnedAniamtedIcon;
    BuildConfirmModel* _model = nullptr;
    std::vector<Subscription> _subscriptions;  // live as long as the dialog
};

}  // namespace hb
