#pragma once

#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/AbstractDialogScreen.h"
#include "ui/GenieDialogModel.h"

namespace hb {

/// The genie dialog: what the genie gives and for how long, and the summon button that plays the
/// rewarded video. While the genie cannot be summoned (no video ready, or the shop refuses him)
/// the button is dimmed and a notice says why; a tap then only shakes the notice.
class GenieInfoScreen : public AbstractDialogScreen<GenieDialogModel> {
public:
    /// Scene set-up: the boost's factor and duration labels, the notice (built hidden) and the
    /// summon button's group, which dims it.
    void SetLabels(engine::Text& percent, engine::Text& duration, engine::Text& notice,
                   engine::CanvasGroup& acceptGroup);

    void Show() override;
    /// The notice on show, empty when none.
    std::string Notice() const;

protected:
    void OnInit(GenieDialogModel* model) override;
    void OnResultOk() override;
    void OnResultCancel() override;
    /// A video may load, or the genie's rest end, while the dialog is open.
    void Update(float dtSec) override;

private:
    void RefreshNotice();

    GenieDialogModel* _model = nullptr;
    engine::ComponentRef<engine::Text> _percent;
    engine::ComponentRef<engine::Text> _duration;
    engine::ComponentRef<engine::Text> _notice;
    engine::ComponentRef<engine::CanvasGroup> _acceptGroup;
    std::optional<std::string> _blocked;
};

}  // namespace hb
