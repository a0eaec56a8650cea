/*
 * Lays out the shop from the top down: header, balances, tab strip and card list, each at a fixed
 * distance from the top of the safe area. The helpers build one piece each and return the
 * component the screen needs, and Build gathers these in a Parts value that is moved into the
 * ShopScreen. Both scroll views follow one pattern: a clipping viewport with a content object that
 * grows with its children. The cards themselves are not made here; the screen gets a template and
 * the container to fill. Purchase messages leave the screen through a callback, so it needs no
 * knowledge of the panel that shows them.
 */
#include "scene/ShopScreenBuilder.h"

#include "engine/layout/SizeFitter.h"
#include "engine/layout/SizeHint.h"
#include "engine/layout/StackLayout.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/ScrollView.h"
#include "localization/LocalizationKeys.h"
#include "scene/NotificationsBuilder.h"
#include "scene/ShopCardBuilder.h"
#include "ui/SimpleGuiManager.h"
#include "views/UiKit.h"

namespace hb {

using namespace engine;

// The order here is the order on the strip. Each id serves both as the category's id and as the
// tab object's name. The size of 6 is fixed in the header: with fewer entries the rest would hold
// null pointers, and the loop in MakeTabStrip would still visit them.
const ShopScreenBuilder::Tab ShopScreenBuilder::Tabs[6] = {
    {ShopScreenModel::SummaryCategory, LocalizationKeys::ShopTabHot},
    {"automation", LocalizationKeys::ShopTabAutomation},
    {"multipliers", LocalizationKeys::ShopTabMultipliers},
    {"boosts", LocalizationKeys::ShopTabBoosts},
    {"speedups", LocalizationKeys::ShopTabSpeedups},
    {ShopScreenModel::HardCategory, LocalizationKeys::ShopTabReal},
};

namespace {

constexpr float Margin = UiKit::kMargin;
constexpr float BalancesY = -246;
constexpr float TabsY = -378;
constexpr float TabHeight = 104;
// The tabs are centred at 378 and 104 high, so they end at 430 and the list starts 14 below them.
// The value has to move along with TabsY and TabHeight.
constexpr float ListTop = 444;  // from the top of the safe area
constexpr Vec2 ToastCentre{540, 150};

Text& MakeBalance(SceneObject& area, const char* name, float x, const char* icon) {
    Image& chip = UiKit::MakePanel(area, name, {}, {312, 96}, UiKit::kWhite, 48);
    // With centres at -172 and 172 and a width of 312, the two chips leave a gap of 32 about the
    // screen's middle.
    UiKit::PlaceAt(chip.Object(), {0.5f, 1}, {x, BalancesY}, {312, 96});
    UiKit::MakeShape(chip.Object(), "Icon", {56, 48}, {64, 64}, VectorShape::Svg(icon));
    Text& amount = UiKit::MakeText(chip.Object(), "Amount", {188, 50}, {200, 80}, UiKit::kBigNumberSize - 8,
                                   FontWeight::Bold);
    amount.SetAlignment(TextAlign::Center);
    amount.SetVerticalAlignment(VerticalAlign::Middle);
    // The amount has only 200 units beside the icon, so a long number is shrunk to fit.
    amount.SetBestFit(UiKit::kSmallSize, UiKit::kBigNumberSize - 8);
    return amount;
}

Button& MakeTab(SceneObject& strip, const char* name, const char* labelKey) {
    Image& face = UiKit::MakePanel(strip, name, {}, {0, TabHeight}, UiKit::kWhite, TabHeight / 2);
    face.SetRaycastTarget(true);
    SceneObject& tab = face.Object();
    // The height is fixed but the width is not: the row below makes it the label's width plus 44
    // on each side, so a label of 120 gives a tab of 208. Translations of other lengths thus need
    // no change here.
    tab.AddComponent<SizeHint>(-1.f, TabHeight);
    StackLayout& row = tab.AddComponent<StackLayout>(StackLayout::Direction::Row);
    row.SetPadding({44, 44, 0, 0});
    row.SetChildAlignment(BoxAlignment::Center);
    row.SetControlChildSize(true, true);
    Text& label = UiKit::MakeText(tab, "Label", {}, {}, UiKit::kBodySize, FontWeight::Bold);
    label.SetOverflow(TextOverflow::Overflow);
    UiKit::Localize(label, labelKey);
    Button& button = tab.AddComponent<Button>();
    button.Feedback().disabled = {1, 1, 1, 1};  // the tab on show looks chosen, not greyed
    return button;
}

/// The horizontal strip of tabs, clipped at the screen's edges.
ScrollView& MakeTabStrip(SceneObject& area, std::vector<ShopScreen::CategoryData>& categories) {
    SceneObject& viewport = area.GetScene().CreateUiObject("Tabs", &area);
    viewport.Layout().SetAnchors({0, 1}, {1, 1});
    viewport.Layout().SetAnchoredPosition({0, TabsY});
    viewport.Layout().SetSizeDelta({0, TabHeight + 40});  // room for the tabs' shadows
    // Transparent, but it gives the viewport a surface, so that a drag can also start between the
    // tabs.
    viewport.AddComponent<Image>().SetColor({1, 1, 1, 0});
    viewport.AddComponent<ClipMask>();
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    scroll.SetDirections(true, false);

    SceneObject& content = viewport.GetScene().CreateUiObject("Content", &viewport);
    // Tied to the viewport's left edge over its full height, with the pivot on the left, so the
    // content grows to the right as the fitter widens it.
    content.Layout().SetAnchors({0, 0}, {0, 1});
    content.Layout().SetPivot({0, 0.5f});
    content.Layout().SetSizeDelta({0, 0});
    StackLayout& row = content.AddComponent<StackLayout>(StackLayout::Direction::Row);
    row.SetPadding({Margin, Margin, 0, 0});
    row.SetSpacing(16);
    row.SetChildAlignment(BoxAlignment::Left);
    row.SetControlChildSize(true, true);
    content.AddComponent<SizeFitter>(SizeFitter::Fit::Preferred, SizeFitter::Fit::Unconstrained);
    scroll.SetContent(content);
    for (const ShopScreenBuilder::Tab& tab : ShopScreenBuilder::Tabs) {
        // The pointer is to a button owned by its scene object; the screen uses it to tell which
        // category was tapped.
        categories.push_back({tab.id, &MakeTab(content, tab.id, tab.labelKey)});
    }
    return scroll;
}

/// The list of cards below the tabs, down to the bottom of the safe area.
ScrollView& MakeList(SceneObject& area, SceneObject*& container, Text*& emptyText) {
    SceneObject& viewport = area.GetScene().CreateUiObject("List", &area);
    viewport.Layout().Stretch();
    // After Stretch this lowers only the top edge, so the list takes whatever height the device
    // leaves below the tabs.
    viewport.Layout().SetOffsetMax({0, -ListTop});
    viewport.AddComponent<Image>().SetColor({1, 1, 1, 0});
    viewport.AddComponent<ClipMask>();
    ScrollView& scroll = viewport.AddComponent<ScrollView>();

    SceneObject& content = viewport.GetScene().CreateUiObject("Content", &viewport);
    content.Layout().SetAnchors({0, 1}, {1, 1});
    // With the pivot at the top the content grows downwards, and the first card keeps its place
    // when cards are added.
    content.Layout().SetPivot({0.5f, 1});
    content.Layout().SetSizeDelta({0, 0});
    StackLayout& column = content.AddComponent<StackLayout>(StackLayout::Direction::Column);
    column.SetPadding({Margin, Margin, 24, Margin});
    column.SetSpacing(24);
    column.SetControlChildSize(true, true);
    // Cards fill the column's width but keep their own height: three of them take 3 * 264 + 2 * 24
    // = 840 units, plus the padding.
    column.SetExpandChildren(true, false);
    content.AddComponent<SizeFitter>(SizeFitter::Fit::Unconstrained, SizeFitter::Fit::Preferred);
    scroll.SetContent(content);
    container = &content;

    // A child of the viewport, not of the content, so it neither scrolls nor takes a place among
    // the cards.
    emptyText = &UiKit::MakeText(viewport, "Empty", {}, {840, 200}, UiKit::kBodySize, FontWeight::Regular,
                                 UiKit::kInkSoft);
    UiKit::PlaceAt(emptyText->Object(), {0.5f, 1}, {0, -200}, {840, 200});
    emptyText->SetAlignment(TextAlign::Center);
    UiKit::Localize(*emptyText, LocalizationKeys::ShopEmpty);
    return scroll;
}

}  // namespace

ShopScreen& ShopScreenBuilder::Build(GameSceneContext& context) {
    const UiKit::ScreenFrame frame = UiKit::MakeScreenFrame(context.screens, "ShopScreen");
    SceneObject& root = frame.root;
    SceneObject& area = frame.area;

    ShopScreen::Parts parts;
    parts.closeButton = &UiKit::MakeScreenHeader(area, LocalizationKeys::ShopTitle);
    parts.settingsButton =
        &UiKit::MakeRoundButton(area, "SettingsButton", {}, UiKit::kRoundButton, UiKit::kWhite, "icon-gear");
    UiKit::PlaceAt(parts.settingsButton->Object(), {0, 1},
                   {Margin + UiKit::kRoundButton / 2, UiKit::kHeaderY},
                   {UiKit::kRoundButton, UiKit::kRoundButton});

    parts.softBalance = &MakeBalance(area, "Hearts", -172, "heart");
    parts.hardBalance = &MakeBalance(area, "Diamonds", 172, "diamond");
    // This call also fills parts.categories, so it has to come before parts is moved into the
    // screen.
    ScrollView& tabs = MakeTabStrip(area, parts.categories);
    ScrollView& list = MakeList(area, parts.itemsContainer, parts.emptyText);
    parts.scroll = &root.AddComponent<ShopScroll>(list, tabs);
    parts.shopItem = &ShopCardBuilder::Build(context.engine.GetScene());

    // parts is moved from here and must not be read afterwards.
    ShopScreen& screen = root.AddComponent<ShopScreen>(std::move(parts));
    // A purchase is told over the list's foot, where it covers no card's button for long.
    const ComponentRef<NotificationsPanel> notifications(NotificationsBuilder::Build(area, ToastCentre));
    // The callback holds a ComponentRef, so a message that arrives when the panel is gone is
    // dropped.
    screen.SetNotify([notifications](const std::string& icon, const std::string& text) {
        if (NotificationsPanel* panel = notifications.Get()) {
            panel->SpeedupNotify(icon, text);
        }
    });
    context.gui.AddScreen(screen);
    return screen;
}

}  // namespace hb
