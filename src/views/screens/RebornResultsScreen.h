#pragma once

#include <typeindex>

#include "core/reactive/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseSceneScreen.h"
#include "ui/RebornResultsModel.h"

namespace hb {

/// The full screen after a prestige reset: the flowers it paid, and the got-it button back to
/// the main screen behind the flowers.
class RebornResultsScreen : public BaseSceneScreen {
public:
    /// Scene set-up: the amount label and the got-it button.
    void SetParts(engine::Text& value, engine::Button& button);

    std::type_index ViewModelType() const override { return typeid(RebornResultsModel); }
    void Init(IViewModelProvider& viewModelProvider) override;
    void GotIt();

private:
    RebornResultsModel* _model = nullptr;
    engine::ComponentRef<engine::Text> _value;
    engine::ComponentRef<engine::Button> _button;
    Subscription _collected;
    Subscription _click;
};

}  // namespace hb
