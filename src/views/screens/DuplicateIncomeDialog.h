#pragma once

#include <string>
#include <vector>

#include "core/reactive/Subscription.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/AbstractDialogScreen.h"
#include "ui/DuplicateIncomeModel.h"

namespace hb {

/// Welcomes the player back after a long absence: how long they were away, what the garden
/// earned (in all and place by place, largest first), and an offer to double it for a rewarded
/// video. Accept plays the video; decline, the close cross and a tap beside the dialog keep the
/// single income. The accept button works only while a video is ready; a video that fails or is
/// skipped leaves the dialog open with a line saying so.
class DuplicateIncomeDialog : public AbstractDialogScreen<DuplicateIncomeModel> {
public:
    static constexpr const char* locKey = "InactiveWindowButton";

    /// One line of the place list: its name and amount labels on a row object.
    struct PlaceRow {
        engine::SceneObject* row = nullptr;
        engine::Text* name = nullptr;
        engine::Text* amount = nullptr;
    };

    /// Scene set-up: the doubled amount (the accept button's label), the single amount, the time
    /// away, the line for a failed or missing video, and the rows of the place list (a place
    /// beyond the last row is left out).
    void SetLabels(engine::Text& amount, engine::Text& justAmount, engine::Text& away, engine::Text& status);
    void SetPlaceRows(std::vector<PlaceRow> rows) { _placeRows = std::move(rows); }
    /// Scene set-up: the panel grows by `heightPerLine` for every line of places (two a line)
    /// over `heightWithoutPlaces`.
    void SetPanelSizing(engine::RectTransform& panel, float heightWithoutPlaces, float heightPerLine) {
        _panel = &panel;
        _heightWithoutPlaces = heightWithoutPlaces;
        _heightPerLine = heightPerLine;
    }

    /// "3 d 4 h", "2 h 15 min", "12 min": whole units, the smaller one truncated.
    static std::string AwayText(double awayMs);

protected:
    void OnInit(DuplicateIncomeModel* model) override;
    void OnResultOk() override;
    void OnResultCancel() override;
    void OnEnable() override;
    void FixedUpdate(float fixedDtSec) override;

private:
    /// The accept button works iff a video is ready; the status line says when none is.
    void SetAcceptState();
    void ShowAmount(double amount);
    void ShowPlaces();
    void ShowStatus(const char* key);

    engine::ComponentRef<engine::Text> _amount;
    engine::ComponentRef<engine::Text> _justAmount;
    engine::ComponentRef<engine::Text> _away;
    engine::ComponentRef<engine::Text> _status;
    std::vector<PlaceRow> _placeRows;
    engine::RectTransform* _panel = nullptr;  // below the dialog's object
    float _heightWithoutPlaces = 0;
    float _heightPerLine = 0;
    DuplicateIncomeModel* _model = nullptr;
    bool _videoFailed = false;                 // since the dialog opened or accept was last pressed
    const char* _statusKey = nullptr;          // the line shown, none when hidden
    std::vector<Subscription> _subscriptions;  // live as long as the dialog
};

}  // namespace hb
