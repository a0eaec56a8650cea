#include "scene/DuplicateIncomeBuilder.h"

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/layout/GridLayout.h"
#include "engine/layout/SizeFitter.h"
#include "engine/layout/SizeHint.h"
#include "engine/layout/StackLayout.h"
#include "localization/Localization.h"
#include "localization/LocalizationKeys.h"
#include "scene/DialogFrame.h"
#include "ui/SimpleGuiManager.h"
#include "views/UiKit.h"

namespace hb {

using namespace engine;

namespace {

// Canvas units on the panel, measured down from its top edge unless said otherwise.
constexpr float AwayDepth = 272;
constexpr float EarnedDepth = 334;
constexpr float AmountDepth = 430;
constexpr float ListDepth = 500;  // the list's top edge
constexpr Vec2 CellSize{404, 58};
constexpr float CellSpacing = 6;
constexpr float ListPadding = 16;
constexpr float ListToStatus = 24;
constexpr float StatusHeight = 90;
constexpr float StatusY = DialogFrame::AcceptY + 75 + 16 + StatusHeight / 2;  // from the bottom edge
// The panel holds the parts above the list, the list's padding and everything from the status
// line down; each line of places adds a cell and its spacing.
constexpr float HeightWithoutPlaces =
    ListDepth + 2 * ListPadding - CellSpacing + ListToStatus + StatusY + StatusHeight / 2;
constexpr float HeightPerLine = CellSize.y + CellSpacing;

// A place's line: its name, shortened with an ellipsis where it would come near the amount, the
// amount (room for the longest, "999.9aa") and a heart.
DuplicateIncomeDialog::PlaceRow MakePlaceRow(SceneObject& list, int index) {
    constexpr float nameLeft = 8;
    constexpr float heartSize = 34;
    constexpr float heartX = CellSize.x - 24;
    constexpr float amountRight = heartX - heartSize / 2 - 8;
    constexpr float amountWidth = 136;
    constexpr float nameRight = amountRight - amountWidth - 16;
    SceneObject& row = list.GetScene().CreateUiObject("Place" + std::to_string(index + 1), &list);
    UiKit::Place(row, {0, 0}, CellSize);
    Text& name = UiKit::MakeText(row, "Name", {(nameLeft + nameRight) / 2, CellSize.y / 2},
                                 {nameRight - nameLeft, CellSize.y}, UiKit::kSmallSize, FontWeight::Regular);
    name.SetAlignment(TextAlign::Left);
    name.SetOverflow(TextOverflow::Ellipsis);
    Text& amount =
        UiKit::MakeText(row, "Amount", {amountRight - amountWidth / 2, CellSize.y / 2},
                        {amountWidth, CellSize.y}, UiKit::kSmallSize, FontWeight::Bold, UiKit::kRoseDeep);
    amount.SetAlignment(TextAlign::Right);
    amount.SetOverflow(TextOverflow::Overflow);
    UiKit::MakeArt(row, "Heart", {heartX, CellSize.y / 2}, {heartSize, heartSize}, "heart");
    row.SetActive(false);
    return {&row, &name, &amount};
}

// The income in all: a heart and the amount side by side, centred together.
Text& MakeAmount(SceneObject& panel) {
    SceneObject& pair = panel.GetScene().CreateUiObject("Amount", &panel);
    UiKit::PlaceFromTop(pair, {DuplicateIncomeBuilder::PanelSize.x / 2, AmountDepth}, {0, 110});
    StackLayout& row = pair.AddComponent<StackLayout>(StackLayout::Direction::Row);
    row.SetSpacing(16);
    row.SetControlChildSize(true, false);
    row.SetChildAlignment(BoxAlignment::Center);
    pair.AddComponent<SizeFitter>(SizeFitter::Fit::Preferred, SizeFitter::Fit::Unconstrained);
    Image& heart = UiKit::MakeArt(pair, "Heart", {0, 55}, {104, 104}, "heart");
    heart.Object().AddComponent<SizeHint>(104.f, 104.f);
    Text& amount = UiKit::MakeText(pair, "JustAmount", {0, 55}, {0, 110}, UiKit::kTitleSize, FontWeight::Bold,
                                   UiKit::kRoseDeep);
    amount.SetOverflow(TextOverflow::Overflow);
    return amount;
}

}  // namespace

DuplicateIncomeDialog& DuplicateIncomeBuilder::Build(GameSceneContext& context) {
    const DialogFrame frame =
        DialogFrame::Build(context, "DuplicateIncomeDialog", PanelSize, "heart", UiKit::kRose, "",
                           Localization::GetValue(LocalizationKeys::NoThanks).c_str());
    SceneObject& panel = frame.panel;
    const float middle = PanelSize.x / 2;

    Text& away =
        UiKit::MakeText(panel, "Away", {}, {}, UiKit::kBodySize, FontWeight::Regular, UiKit::kInkSoft);
    UiKit::PlaceFromTop(away.Object(), {middle, AwayDepth}, {PanelSize.x - 100, 56});
    away.SetBestFit(UiKit::kSmallSize, UiKit::kBodySize);
    Text& earned = UiKit::MakeText(panel, "Earned", {}, {}, UiKit::kBodySize);
    UiKit::PlaceFromTop(earned.Object(), {middle, EarnedDepth}, {PanelSize.x - 100, 56});
    earned.SetText(Localization::GetValue(LocalizationKeys::DuplicateDialogLabel));
    earned.SetBestFit(UiKit::kSmallSize, UiKit::kBodySize);
    Text& justAmount = MakeAmount(panel);

    // Two places a line, largest first; the list grows down from under the amount.
    Image& listBox = UiKit::MakePanel(panel, "Places", {}, {}, UiKit::kBlush, 28);
    RectTransform& listRect = UiKit::PlaceFromTop(listBox.Object(), {middle, ListDepth},
                                                  {2 * CellSize.x + 3 * ListPadding, CellSize.y});
    listRect.SetPivot({0.5f, 1});
    VectorShape shape = *listBox.Shape();
    shape.style.shadowColor = {0, 0, 0, 0};
    listBox.SetShape(std::move(shape));
    SceneObject& list = listBox.Object();
    GridLayout& grid = list.AddComponent<GridLayout>();
    grid.SetCellSize(CellSize);
    grid.SetSpacing({ListPadding, CellSpacing});
    grid.SetConstraint(GridLayout::Constraint::FixedColumns, 2);
    grid.SetPadding({ListPadding, ListPadding, ListPadding, ListPadding});
    grid.SetChildAlignment(BoxAlignment::TopLeft);
    list.AddComponent<SizeFitter>(SizeFitter::Fit::Unconstrained, SizeFitter::Fit::Preferred);
    std::vector<DuplicateIncomeDialog::PlaceRow> rows;
    for (int i = 0; i < PlaceRows; ++i) {
        rows.push_back(MakePlaceRow(list, i));
    }

    Text& status = UiKit::MakeText(panel, "Status", {middle, StatusY}, {PanelSize.x - 120, StatusHeight},
                                   UiKit::kSmallSize, FontWeight::Bold, UiKit::kRoseDeep);
    status.Object().SetActive(false);

    // The accept button plays a video: its icon, then the doubled amount.
    UiKit::MakeArt(frame.accept.Object(), "Video", {90, 75}, {92, 92}, "video");
    UiKit::Place(frame.acceptLabel.Object(), {370, 77}, {480, 126});

    DuplicateIncomeDialog& dialog = frame.root.AddComponent<DuplicateIncomeDialog>();
    frame.Attach(dialog);
    dialog.SetLabels(frame.acceptLabel, justAmount, away, status);
    dialog.SetPlaceRows(std::move(rows));
    dialog.SetPanelSizing(panel.Layout(), HeightWithoutPlaces, HeightPerLine);
    context.gui.AddScreen(dialog);
    return dialog;
}

}  // namespace hb
