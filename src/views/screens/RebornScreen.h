#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/AbstractDialogScreen.h"
#include "ui/RebornScreenModel.h"

namespace hb {

/// The reborn dialog: the flowers a reset pays now and the income bonus they bring, with the
/// start-again button while the reset is allowed and the requirement while it is not. Both are
/// worked out on every show.
class RebornScreen : public AbstractDialogScreen<RebornScreenModel> {
public:
    /// Scene set-up: the amount and bonus labels, and what shows while the reset is allowed and
    /// while it is not.
    void SetLabels(engine::Text& earnValue, engine::Text& earnPercents, engine::SceneObject& avaliableState,
                   engine::SceneObject& unavaliableState);

    void Show() override;

protected:
    void OnInit(RebornScreenModel* model) override { _model = model; }
    void OnResultOk() override;
    void OnResultCancel() override;

private:
    RebornScreenModel* _model = nullptr;
    engine::ComponentRef<engine::Text> _earnValue;
    engine::ComponentRef<engine::Text> _earnPercents;
    engine::ObjectRef _avaliableState;
    engine::ObjectRef _unavaliableState;
};

}  // namespace hb
