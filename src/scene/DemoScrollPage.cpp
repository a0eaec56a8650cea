/*
 * Builds a demo page with a heading and a clipped, scrolling column of cards, each with a button
 * that counts its taps. Build makes the page, the viewport and the content, then adds the cards
 * one by one. Sizes flow upwards: each card states its height, the stack layout arranges the
 * cards, and the fitter sizes the content that the scroll view moves. The tap counts live in the
 * button handlers, apart from the labels that show them.
 */
#include "scene/DemoScrollPage.h"

#include <memory>
#include <string>

#include "engine/layout/SizeFitter.h"
#include "engine/layout/SizeHint.h"
#include "engine/layout/StackLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/utils/IconLoader.h"

namespace hb {

using namespace engine;

namespace {

constexpr Color kInk{0.30f, 0.13f, 0.22f, 1};
constexpr float kCardHeight = 180;
constexpr float kCornerRadius = 36;
constexpr unsigned kCardColours[] = {0xFFFFFFFF, 0xE6F0FBFF, 0xEAF6E1FF, 0xFFF1D6FF};

// Makes a child that fills its parent less `inset` on both sides: {24, 0} leaves 24 free at the
// left and at the right and nothing above or below.
SceneObject& Stretched(Scene& scene, const char* name, SceneObject& parent, Vec2 inset) {
    SceneObject& object = scene.CreateUiObject(name, &parent);
    object.Layout().Stretch();
    object.Layout().SetOffsetMin(inset);
    object.Layout().SetOffsetMax(Vec2{} - inset);
    return object;
}

Text& Label(Scene& scene, SceneObject& parent, const char* name, float fontSize, TextAlign align) {
    Text& text = Stretched(scene, name, parent, {24, 0}).AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetColor(kInk);
    text.SetAlignment(align);
    // Labels let the pointer through, so a tap on the "+1" text reaches the button under it.
    text.SetRaycastTarget(false);
    return text;
}

/// A rounded panel filling `card`: two crossed bands and a disc in each corner.
void RoundedPanel(Scene& scene, SceneObject& card, Color colour) {
    // On a card 180 high the first band is 108 high and the second runs the full height, leaving a
    // square of 36 open in each corner for a disc. The pieces overlap, so `colour` should be
    // opaque or the overlaps would show.
    Stretched(scene, "Across", card, {0, kCornerRadius}).AddComponent<Image>().SetColor(colour);
    Stretched(scene, "Down", card, {kCornerRadius, 0}).AddComponent<Image>().SetColor(colour);
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}}) {
        SceneObject& disc = scene.CreateUiObject("Corner", &card);
        RectTransform& rect = disc.Layout();
        // Using the corner as both anchor and pivot sets the disc flush into it, so just its outer
        // quarter shows beyond the bands.
        rect.SetAnchors(corner, corner);
        rect.SetPivot(corner);
        rect.SetAnchoredPosition({});
        rect.SetSizeDelta({2 * kCornerRadius, 2 * kCornerRadius});
        Image& image = disc.AddComponent<Image>();
        image.SetSprite("disc");
        image.SetColor(colour);
    }
}

void AddCard(Scene& scene, SceneObject& content, int index) {
    SceneObject& card = scene.CreateUiObject("Card" + std::to_string(index), &content);
    card.AddComponent<SizeHint>(-1.f, kCardHeight);
    // The four colours repeat, so the card with index 4 is white again. The visible title counts
    // from 1, while the object's name counts from 0.
    RoundedPanel(scene, card, Color::FromRgba(kCardColours[index % 4]));
    Label(scene, card, "Title", 56, TextAlign::Left).SetText("Card " + std::to_string(index + 1));

    SceneObject& plus = scene.CreateUiObject("PlusButton", &card);
    RectTransform& rect = plus.Layout();
    rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    rect.SetPivot({1, 0.5f});
    rect.SetAnchoredPosition({-32, 0});
    rect.SetSizeDelta({200, 110});
    plus.AddComponent<Image>().SetColor(Color::FromRgba(0xF28CB2FF));
    Text& count = Label(scene, plus, "Count", 48, TextAlign::Center);
    count.SetText("+1");
    // The count lives in the handler; the label shows it.
    auto taps = std::make_shared<int>(0);
    // The handler holds a reference it can check instead of a bare pointer, so a tap after the
    // label is gone does nothing. The first tap replaces "+1" with "1".
    ComponentRef<Text> shown(count);
    plus.AddComponent<Button>().OnClick().Add([taps, shown] {
        if (Text* text = shown.Get()) {
            text->SetText(std::to_string(++*taps));
        }
    });
}

}  // namespace

SceneObject& DemoScrollPage::Build(Engine& engine, SceneObject& canvas) {
    // Loaded before the cards are made, since their corners use this sprite.
    IconLoader::LoadIcon("disc");
    Scene& scene = engine.GetScene();
    SceneObject& page = Stretched(scene, "ScrollPage", canvas, {});
    page.AddComponent<Image>().SetColor(Color::FromRgba(0xFDF3F6FF));  // covers and blocks what lies below

    SceneObject& heading = scene.CreateUiObject("Heading", &page);
    heading.Layout().SetAnchors({0, 1}, {1, 1});
    heading.Layout().SetPivot({0.5f, 1});
    heading.Layout().SetAnchoredPosition({0, -150});  // clear of the demo's page button
    heading.Layout().SetSizeDelta({0, 120});
    Label(scene, heading, "Title", 64, TextAlign::Center).SetText("Drag or fling the list");

    SceneObject& viewport = scene.CreateUiObject("Viewport", &page);
    viewport.Layout().SetAnchoredPosition(kViewportOffset);  // from the page's centre
    viewport.Layout().SetSizeDelta(kViewportSize);
    viewport.AddComponent<Image>().SetColor(Color::FromRgba(0xF1D3DDFF));
    viewport.AddComponent<ClipMask>();
    ScrollView& scroll = viewport.AddComponent<ScrollView>();

    SceneObject& content = scene.CreateUiObject("Content", &viewport);
    // Anchored and pivoted at the viewport's top edge, the content keeps the viewport's width and
    // grows downwards from the first card.
    content.Layout().SetAnchors({0, 1}, {1, 1});
    content.Layout().SetPivot({0.5f, 1});
    content.Layout().SetSizeDelta({0, 0});
    StackLayout& column = content.AddComponent<StackLayout>(StackLayout::Direction::Column);
    column.SetPadding({24, 24, 24, 24});
    column.SetSpacing(24);
    column.SetControlChildSize(true, true);
    // Cards are widened to fill the column but not stretched in height, so each keeps its 180.
    column.SetExpandChildren(true, false);
    // The height follows the cards: three of them would need 3 * 180 + 2 * 24 of spacing + 48 of
    // padding = 636.
    content.AddComponent<SizeFitter>(SizeFitter::Fit::Unconstrained, SizeFitter::Fit::Preferred);
    scroll.SetContent(content);
    for (int i = 0; i < kCards; ++i) {
        AddCard(scene, content, i);
    }
    return page;
}

}  // namespace hb
