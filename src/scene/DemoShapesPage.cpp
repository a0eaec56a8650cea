/*
 * Fills the demo page in one pass, with y counted up from the bottom, and leaves its moving parts
 * to tap handlers and endless tweens. AddShape makes the plain drawings, while buttons, panels and
 * text come from DemoWidgets. The code that runs after Build has returned holds object or
 * component references and tests them first, so it does nothing once its widgets are gone.
 */
#include "scene/DemoShapesPage.h"

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "scene/DemoWidgets.h"

namespace hb {

using namespace engine;

namespace {

// The centre is given in the parent's own units, counted from its lower left corner, so a child at
// 130, 130 sits in the middle of a 260-unit square. The shape is no raycast target, so it takes no
// taps or drags from what lies around it.
Image& AddShape(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, VectorShape shape) {
    SceneObject& object = parent.GetScene().CreateUiObject(name, &parent);
    DemoWidgets::Place(object, centre, size);
    Image& image = object.AddComponent<Image>();
    image.SetShape(std::move(shape));
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

void DemoShapesPage::Build(DemoPage& page) {
    SceneObject& root = page.root;
    Engine& engine = page.engine;

    // Rounded buttons; the count shows they answer.
    Text& taps = DemoWidgets::MakeText(root, "Taps", {540, 1450}, {900, 70}, 40, FontWeight::Bold,
                                       DemoWidgets::kInkSoft);
    taps.SetText("Tap a button");
    // The three handlers share this one counter, so a tap on Rose and then on Teal reads "Teal
    // tapped, 2 taps in all". It is on the heap because the handlers run after Build has returned.
    auto count = std::make_shared<int>(0);
    ComponentRef<Text> tapsRef = &taps;
    const struct {
        const char* label;
        float x;
        unsigned rgba;
    } buttons[] = {{"Rose", 220, DemoWidgets::kRose},
                   {"Teal", 540, DemoWidgets::kTealDeep},
                   {"Leaf", 860, DemoWidgets::kLeafDeep}};
    for (const auto& b : buttons) {
        // The button's entry is captured by copy, as the local array is gone by the time of a tap;
        // its label points to a string literal, which stays valid.
        DemoWidgets::MakeButton(page, root, b.label, {b.x, 1580}, {280, 128}, b.rgba, [count, tapsRef, b] {
            if (tapsRef) {
                tapsRef->SetText(std::string(b.label) + " tapped, " + std::to_string(++*count) +
                                 " taps in all");
            }
        });
    }

    // A nine-sliced panel: its corners stay round while it grows and shrinks.
    Image& panel = DemoWidgets::MakePanel(root, "SlicedPanel", {540, 1220}, {620, 220}, DemoWidgets::kWhite);
    SceneObject& panelObject = panel.Object();
    Text& caption =
        DemoWidgets::MakeText(panelObject, "Caption", {310, 110}, {560, 160}, 40, FontWeight::Bold);
    caption.SetText("Nine-sliced: corners stay round");
    caption.SetOverflow(TextOverflow::Overflow);
    caption.SetBestFit(28, 40);
    ObjectRef panelRef = panelObject;
    ComponentRef<Text> captionRef = &caption;
    // The width runs from the panel's 620 to 940 in 1.6 s and back in the same time, without end.
    // The getter's 620 only stands in when the panel is gone.
    engine.Tweens()
        .Float([panelRef] { return panelRef ? panelRef->Layout().SizeDelta().x : 620.f; },
               [panelRef, captionRef](float width) {
                   if (panelRef && captionRef) {
                       RectTransform& panel = panelRef->Layout();
                       panel.SetSizeDelta({width, panel.SizeDelta().y});
                       RectTransform& text = captionRef->Object().Layout();
                       // The caption's position counts from the panel's left edge, so it has to
                       // move to half the new width to stay centred. At 940 it sits at 470 and is
                       // 880 wide, which keeps a margin of 30 on both sides.
                       text.SetAnchoredPosition({width / 2, text.AnchoredPosition().y});
                       text.SetSizeDelta({width - 60, text.SizeDelta().y});
                   }
               },
               940, 1.6f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetTarget(panelObject);

    // A radial fill over a ring, a three-quarter arc and a radial gradient.
    Image& track =
        AddShape(root, "Track", {220, 860}, {260, 260}, VectorShape::Ring(36, Color::FromRgba(0xF6D5DEFF)));
    // A child of the track with the same size, centred at half of it, so the coloured ring covers
    // the pale one exactly.
    Image& progress = AddShape(track.Object(), "Progress", {130, 130}, {260, 260},
                               VectorShape::Ring(36, Color::FromRgba(DemoWidgets::kLeaf)));
    progress.SetType(Image::Type::Filled);
    progress.SetFillAmount(0.7f);
    // Comes after the fill amount is set, because the sweep reads its start from the image: the
    // ring swings between 0.7 and 0.15.
    DemoWidgets::SweepFill(engine, progress, 0.15f, 2.4f);

    // Going back 270 degrees from 225 ends at -45, the same as 315, so the open quarter lies
    // between 225 and 315.
    VectorShape arc = VectorShape::Arc(28, 225, -270, Color::FromRgba(DemoWidgets::kTeal));
    arc.style.outlineColor = Color::FromRgba(DemoWidgets::kTealDeep);
    arc.style.outlineWidth = 4;
    AddShape(root, "Arc", {540, 860}, {240, 240}, arc);

    VectorShape glow = VectorShape::Circle(Color::FromRgba(DemoWidgets::kGold));
    glow.style.gradient = GradientKind::Radial;
    glow.style.gradientEnd = Color::FromRgba(DemoWidgets::kViolet);
    glow.style.shadowColor = Color::FromRgba(DemoWidgets::kInk).WithAlpha(0.2f);
    glow.style.shadowOffset = {0, -8};
    glow.style.shadowBlur = 16;
    AddShape(root, "Glow", {860, 860}, {240, 240}, glow);

    Text& shapesCaption = DemoWidgets::MakeText(root, "ShapesCaption", {540, 680}, {960, 60}, 32,
                                                FontWeight::Regular, DemoWidgets::kInkSoft);
    shapesCaption.SetText("Radial fill, arc with an outline, radial gradient");

    // Icons from SVG art, rasterised at each size they are shown: three sizes side by side.
    const char* icons[] = {"heart", "diamond", "flower"};
    constexpr float kSizes[] = {56, 96, 136};
    constexpr float kGap = 12;
    constexpr float kGroupWidth = kSizes[0] + kSizes[1] + kSizes[2] + 2 * kGap;
    for (int i = 0; i < 3; ++i) {
        // Left edge of a group centred at 180, 540 or 900. The group is 56 + 96 + 136 + 24 = 312
        // wide, so the first starts at 24, its icons start at 24, 92 and 200, and it ends at 336.
        float left = 180 + 360 * static_cast<float>(i) - kGroupWidth / 2;
        for (const float size : kSizes) {
            // Adding half the size to 380 puts the icons of all sizes on one baseline.
            AddShape(root, icons[i], {left + size / 2, 380 + size / 2}, {size, size},
                     VectorShape::Svg(icons[i]));
            left += size + kGap;
        }
    }
    Text& iconsCaption = DemoWidgets::MakeText(root, "IconsCaption", {540, 290}, {960, 60}, 32,
                                               FontWeight::Regular, DemoWidgets::kInkSoft);
    iconsCaption.SetText("SVG icons drawn at the size they are shown");
}

}  // namespace hb
