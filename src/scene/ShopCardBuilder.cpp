/*
 * Builds one card from fixed measurements and hands pointers to its changing parts to a ShopItem.
 * The widths are derived from each other: the text column takes what the icon, the button and the
 * margins leave of the card's width. Icon and button are anchored to the card's left and right
 * edges, while the texts are placed from its lower left corner. The button holds two rows, price
 * and timer, on the same spot. The texts, shapes and colours that depend on the item are not set
 * here.
 */
#include "scene/ShopCardBuilder.h"

#include "engine/layout/SizeHint.h"
#include "engine/layout/StackLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "views/UiKit.h"
#include "views/elements/InterfaceMarker.h"
#include "views/elements/ShopIcon.h"

namespace hb {

using namespace engine;

namespace {

constexpr float Margin = 24;
constexpr float IconSize = 176;
constexpr Vec2 ButtonSize{240, 128};
constexpr float TextLeft = 2 * Margin + IconSize;
// The text starts at 2 * 24 + 176 = 224 and is 984 - 224 - 240 - 48 = 472 wide, so it ends at 696,
// 24 units before the button, whose own right margin is another 24.
constexpr float TextWidth = ShopCardBuilder::Width - TextLeft - ButtonSize.x - 2 * Margin;
constexpr float Top = ShopCardBuilder::Height;
constexpr Vec2 ChipSize{312, 52};

/// A row centred in its parent: a child of it keeps its preferred size (SizeHint for icons).
SceneObject& CentredRow(SceneObject& parent, const char* name, float spacing) {
    SceneObject& row = UiKit::MakeLayer(parent, name);
    StackLayout& layout = row.AddComponent<StackLayout>(StackLayout::Direction::Row);
    layout.SetSpacing(spacing);
    layout.SetChildAlignment(BoxAlignment::Center);
    // The row sizes its children itself, which is why RowText can start with a zero size and
    // RowIcon needs a SizeHint.
    layout.SetControlChildSize(true, true);
    return row;
}

Image& RowIcon(SceneObject& row, const char* name, float size) {
    SceneObject& object = row.GetScene().CreateUiObject(name, &row);
    object.AddComponent<SizeHint>(size, size);
    Image& image = object.AddComponent<Image>();
    // The icon lies on the buy button, so it must not take the taps meant for the button.
    image.SetRaycastTarget(false);
    return image;
}

Text& RowText(SceneObject& row, const char* name, float fontSize, unsigned rgba) {
    Text& text = UiKit::MakeText(row, name, {0, 0}, {0, 0}, fontSize, FontWeight::Bold, rgba);
    text.SetOverflow(TextOverflow::Overflow);
    return text;
}

ShopIcon& MakeIcon(SceneObject& body) {
    SceneObject& frame = body.GetScene().CreateUiObject("Icon", &body);
    UiKit::PlaceAt(frame, {0, 0.5f}, {Margin + IconSize / 2, 0}, {IconSize, IconSize});
    const Vec2 centre{IconSize / 2, IconSize / 2};
    Image& disc =
        UiKit::MakeShape(frame, "Disc", centre, {IconSize, IconSize}, VectorShape::Circle({1, 1, 1, 1}));
    Image& art = UiKit::MakeShape(frame, "Art", centre, {128, 128}, VectorShape::Svg("heart"));
    Image& accent =
        UiKit::MakeShape(frame, "Accent", {IconSize - 36, 40}, {80, 80}, VectorShape::Svg("heart"));
    // The chip is centred at 132, 148 and so reaches 186 by 180, a little beyond the icon's 176
    // square at the upper right.
    Image& chip =
        UiKit::MakePanel(frame, "Badge", {IconSize - 44, IconSize - 28}, {108, 64}, UiKit::kGold, 32);
    Text& badge = UiKit::MakeText(chip.Object(), "Text", {54, 33}, {100, 56}, 36, FontWeight::Bold);
    badge.SetAlignment(TextAlign::Center);
    badge.SetVerticalAlignment(VerticalAlign::Middle);
    // The first three members are all images, so their order matters: a swapped pair would still
    // compile.
    return frame.AddComponent<ShopIcon>(ShopIcon::Parts{&disc, &art, &accent, &badge});
}

}  // namespace

ShopItem& ShopCardBuilder::Build(Scene& scene) {
    SceneObject& card = scene.CreateTemplate("ShopCard");
    // Switched off before anything is added, so that the template does not appear as a card
    // itself.
    card.SetActive(false);
    card.Layout().SetSizeDelta({Width, Height});
    // Only the height is given; the width comes from the shop list's column, which stretches its
    // cards.
    card.AddComponent<SizeHint>(-1.f, Height);
    CanvasGroup& fade = card.AddComponent<CanvasGroup>();
    // The visible content sits in a body below the card, so ShopItem can handle it apart from the
    // card object that the list lays out.
    SceneObject& body = UiKit::MakeLayer(card, "Body");
    Image& panel = UiKit::MakePanel(body, "Panel", {}, {}, UiKit::kWhite);
    panel.Object().Layout().Stretch();

    ShopItem::Parts parts;
    parts.body = &body;
    parts.fade = &fade;
    parts.icon = &MakeIcon(body);

    // Measured from the bottom of the 264 high card, the name takes 166 to 226, the description 76
    // to 160 and the chip 22 to 74. A taller description box would touch its neighbours.
    parts.name = &UiKit::MakeText(body, "Name", {TextLeft + TextWidth / 2, Top - 68}, {TextWidth, 60},
                                  UiKit::kBodySize + 4, FontWeight::Bold);
    parts.name->SetOverflow(TextOverflow::Overflow);  // one line, shrunk to fit
    parts.name->SetBestFit(UiKit::kSmallSize, UiKit::kBodySize + 4);
    parts.description =
        &UiKit::MakeText(body, "Description", {TextLeft + TextWidth / 2, Top - 146}, {TextWidth, 84},
                         UiKit::kSmallSize, FontWeight::Regular, UiKit::kInkSoft);
    parts.description->SetOverflow(TextOverflow::Ellipsis);
    parts.description->SetLineSpacing(1.15f);
    parts.description->SetVerticalAlignment(VerticalAlign::Top);
    for (engine::Text* text : {parts.name, parts.description}) {
        text->SetAlignment(TextAlign::Left);
    }
    Image& chip = UiKit::MakePanel(body, "LeftToday", {TextLeft + ChipSize.x / 2, 48}, ChipSize, 0xEDE2FBFF,
                                   ChipSize.y / 2);
    parts.leftToPurchase =
        &UiKit::MakeText(chip.Object(), "Text", {ChipSize.x / 2, ChipSize.y / 2 + 1}, ChipSize - Vec2{24, 4},
                         UiKit::kSmallSize, FontWeight::Bold, UiKit::kVioletDeep);
    parts.leftToPurchase->SetOverflow(TextOverflow::Overflow);  // one line
    parts.leftToPurchase->SetAlignment(TextAlign::Center);
    parts.leftToPurchase->SetVerticalAlignment(VerticalAlign::Middle);

    // The button sits 24 above the card's middle to make room for the hint: it spans 92 to 220 in
    // height and the hint below it 34 to 78.
    const Vec2 buttonCentre{-Margin - ButtonSize.x / 2, 24};
    Image& face = UiKit::MakePanel(body, "BuyButton", {}, ButtonSize, UiKit::kRose, UiKit::kButtonRadius);
    // PlaceAt replaces the empty position given to MakePanel and ties the button to the card's
    // right edge.
    UiKit::PlaceAt(face.Object(), {1, 0.5f}, buttonCentre, ButtonSize);
    face.SetRaycastTarget(true);
    SceneObject& button = face.Object();
    parts.buttonFace = &face;
    parts.purchseButton = &button.AddComponent<Button>();
    parts.purchseButton->Feedback().disabled = {1, 1, 1, 1};  // the card paints its own disabled look

    SceneObject& price = CentredRow(button, "Price", 12);
    // Price and timer both fill the button, so they would overlap if shown together; ShopItem gets
    // each row as a whole to switch between them.
    parts.normalButtonContent = &price;
    parts.currencyIcon = &RowIcon(price, "Currency", 56);
    parts.priceText = &RowText(price, "Amount", UiKit::kButtonTextSize - 4, UiKit::kWhite);

    SceneObject& timer = CentredRow(button, "Timer", 8);
    parts.timer = &timer;
    RowIcon(timer, "Clock", 44).SetShape(VectorShape::Svg("icon-clock"));
    parts.timerText = &RowText(timer, "Left", UiKit::kSmallSize + 2, UiKit::kInk);

    SceneObject& hint = card.GetScene().CreateUiObject("Hint", &body);
    // At 280 the hint is wider than the button: it spans 700 to 980, starting just after the text
    // column's end at 696.
    UiKit::PlaceAt(hint, {1, 0.5f}, {buttonCentre.x, -76}, {ButtonSize.x + 40, 44});
    parts.hint = &hint.AddComponent<Text>();
    parts.hint->SetFontSize(UiKit::kSmallSize);
    parts.hint->SetWeight(FontWeight::Bold);
    parts.hint->SetAlignment(TextAlign::Center);
    parts.hint->SetRaycastTarget(false);

    ShopItem& item = card.AddComponent<ShopItem>(parts);
    // The marker points to the item, so it can only be filled in once the item exists.
    button.AddComponent<InterfaceMarker>().SetShopItem(&item);
    return item;
}

}  // namespace hb
