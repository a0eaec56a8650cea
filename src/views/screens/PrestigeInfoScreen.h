#pragma once

#include "engine/ui/Text.h"
#include "ui/AbstractDialogScreen.h"
#include "ui/PrestigeInfoModel.h"

namespace hb {

/// The prestige information dialog: the bonus one flower gives and the bonus of the flowers held,
/// worked out on every show; accepting leads to the reborn dialog.
class PrestigeInfoScreen : public AbstractDialogScreen<PrestigeInfoModel> {
public:
    /// Scene set-up: the bonus-per-flower and total-bonus labels.
    void SetLabels(engine::Text& oneMul, engine::Text& totalMul);

    void Show() override;

protected:
    void OnInit(PrestigeInfoModel* model) override { _model = model; }
    void OnResultOk() override;
    void OnResultCancel() override;

private:
    PrestigeInfoModel* _model = nullptr;
    engine::ComponentRef<engine::Text> _oneMulLabel;
    engine::ComponentRef<engine::Text> _totalMulLabel;
};

}  // namespace hb
