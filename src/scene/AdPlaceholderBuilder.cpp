/*
 * Assembles the placeholder advertisement from UiKit pieces and hands pointers to its moving parts
 * to one AdPlaceholder component. The tree is a root layer holding a dark screen, with the
 * contents in a safe area inside it, and the notice directly under the root. The helpers each
 * build one group and return the object the component needs; Build places the rest and fills the
 * Parts structure as it goes. The component is added last, because it takes the filled structure
 * when it is constructed.
 */
#include "scene/AdPlaceholderBuilder.h"

#include "localization/LocalizationKeys.h"
#include "views/UiKit.h"
#include "views/elements/SetPanelBounds.h"

namespace hb {

using namespace engine;

namespace {

constexpr Vec2 VideoSize{900, 1060};
constexpr float RingSize = 140;
constexpr unsigned Night = 0x2E1B26FF;  // the ad's dark, a shade below ink

/// The stand-in for the video: a glowing panel with a heart and two lines.
SceneObject& MakeVideo(SceneObject& area) {
    Image& panel = UiKit::MakePanel(area, "Video", {}, VideoSize, UiKit::kViolet, 48);
    // PlaceAt sets the final place, which is why MakePanel is given an empty position; the same
    // pattern is used for the other anchored pieces here.
    UiKit::PlaceAt(panel.Object(), {0.5f, 0.5f}, {0, 80}, VideoSize);
    // A copy of the panel's own shape is edited and set back, so the rounded outline stays and
    // only the fill turns into a gradient.
    VectorShape glow = *panel.Shape();
    glow.style.gradient = GradientKind::Linear;
    glow.style.fill = Color::FromRgba(UiKit::kViolet);
    glow.style.gradientEnd = Color::FromRgba(UiKit::kTealDeep);
    panel.SetShape(std::move(glow));
    SceneObject& video = panel.Object();
    // Positions inside the panel are centres measured from its bottom left corner: x 450 is the
    // middle of 900, and the flower and the diamond sit 230 to either side, at 220 and 680.
    UiKit::MakeShape(video, "Heart", {VideoSize.x / 2, 640}, {360, 360}, VectorShape::Svg("heart"));
    UiKit::MakeShape(video, "Flower", {VideoSize.x / 2 - 230, 800}, {120, 120}, VectorShape::Svg("flower"));
    UiKit::MakeShape(video, "Diamond", {VideoSize.x / 2 + 230, 480}, {110, 110}, VectorShape::Svg("diamond"));
    Text& title = UiKit::MakeText(video, "Title", {VideoSize.x / 2, 300}, {800, 100},
                                  UiKit::kBigNumberSize - 8, FontWeight::Bold, UiKit::kWhite);
    title.SetAlignment(TextAlign::Center);
    // The upper bound repeats the size the title was made with; a change to one needs the same
    // change to the other.
    title.SetBestFit(UiKit::kBodySize, UiKit::kBigNumberSize - 8);
    UiKit::Localize(title, LocalizationKeys::AdTitle);
    Text& body = UiKit::MakeText(video, "Body", {VideoSize.x / 2, 190}, {760, 110}, UiKit::kBodySize,
                                 FontWeight::Regular, UiKit::kWhite);
    body.SetAlignment(TextAlign::Center);
    UiKit::Localize(body, LocalizationKeys::AdBody);
    return video;
}

// Builds a faint track with a gold ring of the same size and thickness on it. The gold ring is
// returned, and the number in the middle comes back through `seconds`.
Image& MakeRing(SceneObject& area, Text*& seconds) {
    Image& track = UiKit::MakeShape(area, "Countdown", {}, {RingSize, RingSize},
                                    VectorShape::Ring(14, Color::FromRgba(UiKit::kWhite).WithAlpha(0.25f)));
    // Half the ring is added to the margin because the position is a centre, which leaves the
    // right edge exactly kMargin from the side.
    UiKit::PlaceAt(track.Object(), {1, 1}, {-UiKit::kMargin - RingSize / 2, UiKit::kHeaderY},
                   {RingSize, RingSize});
    Image& fill = UiKit::MakeShape(track.Object(), "Fill", {RingSize / 2, RingSize / 2}, {RingSize, RingSize},
                                   VectorShape::Ring(14, Color::FromRgba(UiKit::kGold)));
    // The Filled type is what lets the ring be drawn in part as the countdown runs.
    fill.SetType(Image::Type::Filled);
    seconds =
        &UiKit::MakeText(track.Object(), "Seconds", {RingSize / 2, RingSize / 2 + 2}, {RingSize, RingSize},
                         UiKit::kBigNumberSize - 8, FontWeight::Bold, UiKit::kWhite);
    seconds->SetAlignment(TextAlign::Center);
    seconds->SetVerticalAlignment(VerticalAlign::Middle);
    return fill;
}

/// "Closed early: no reward", a white pill near the bottom of the game, below the foot of the
/// tallest dialog (the welcome back with every place).
CanvasGroup& MakeNotice(SceneObject& root) {
    Image& pill = UiKit::MakePanel(root, "Notice", {}, {860, 128}, UiKit::kWhite, 64);
    // A pill 128 high centred at 192 covers 128 to 256 above the bottom edge.
    UiKit::PlaceAt(pill.Object(), {0.5f, 0}, {0, 192}, {860, 128});
    Text& text = UiKit::MakeText(pill.Object(), "Text", {430, 66}, {800, 100}, UiKit::kBodySize,
                                 FontWeight::Bold, UiKit::kRoseDeep);
    text.SetAlignment(TextAlign::Center);
    text.SetVerticalAlignment(VerticalAlign::Middle);
    UiKit::Localize(text, LocalizationKeys::AdClosedEarly);
    // The group gives the component one handle for the pill together with its text.
    return pill.Object().AddComponent<CanvasGroup>();
}

}  // namespace

AdPlaceholder& AdPlaceholderBuilder::Build(GameSceneContext& context) {
    SceneObject& root = UiKit::MakeLayer(context.overlay, "AdPlaceholder");
    root.SetSorting(SortingLayer::UI, kAdOrder);
    SceneObject& screen = UiKit::MakeLayer(root, "Screen");
    screen.AddComponent<Image>().SetColor(Color::FromRgba(Night));  // hides the game and takes every pointer
    SceneObject& area = UiKit::MakeLayer(screen, "SafeArea");
    area.AddComponent<SetPanelBounds>();

    AdPlaceholder::Parts parts;
    parts.screen = &screen;
    Image& chip = UiKit::MakePanel(area, "Label", {}, {340, 72}, 0x5A3A4AFF, 36);
    UiKit::PlaceAt(chip.Object(), {0, 1}, {UiKit::kMargin + 170, UiKit::kHeaderY}, {340, 72});
    Text& label = UiKit::MakeText(chip.Object(), "Text", {170, 37}, {320, 64}, UiKit::kSmallSize,
                                  FontWeight::Bold, UiKit::kWhite);
    label.SetAlignment(TextAlign::Center);
    label.SetVerticalAlignment(VerticalAlign::Middle);
    UiKit::Localize(label, LocalizationKeys::AdLabel);

    parts.video = &MakeVideo(area);
    // One call sets two parts: the ring by its return value and the number through the reference.
    parts.countdownRing = &MakeRing(area, parts.countdownText);
    parts.closeButton =
        &UiKit::MakeRoundButton(area, "CloseButton", {}, UiKit::kRoundButton, UiKit::kRose, "icon-close");
    // The same corner and height as the countdown ring, whose place the button takes.
    UiKit::PlaceAt(parts.closeButton->Object(), {1, 1},
                   {-UiKit::kMargin - UiKit::kRoundButton / 2, UiKit::kHeaderY},
                   {UiKit::kRoundButton, UiKit::kRoundButton});

    parts.status =
        &UiKit::MakeText(area, "Status", {}, {}, UiKit::kButtonTextSize, FontWeight::Bold, UiKit::kGold);
    UiKit::PlaceAt(parts.status->Object(), {0.5f, 0}, {0, 330}, {900, 80});
    parts.status->SetAlignment(TextAlign::Center);
    parts.collectButton = &UiKit::MakeButton(area, "Collect", {}, {560, 144}, UiKit::kLeafDeep);
    // This button covers 98 to 242 above the bottom and the skip line below covers 120 to 240, so
    // showing both at once would lay one over the other.
    UiKit::PlaceAt(parts.collectButton->Object(), {0.5f, 0}, {0, 170}, {560, 144});
    // MakeButton hands back only the button, so its label is looked up among the children.
    parts.collectLabel = parts.collectButton->Object().GetComponentInChildren<Text>(true);

    Text& skip = UiKit::MakeText(area, "SkipButton", {}, {}, UiKit::kBodySize, FontWeight::Bold,
                                 0xFFFFFFB3);  // white at 70%: there, but not the main action
    UiKit::PlaceAt(skip.Object(), {0.5f, 0}, {0, 180}, {VideoSize.x, 120});  // one line in every language
    skip.SetAlignment(TextAlign::Center);
    skip.SetVerticalAlignment(VerticalAlign::Middle);
    // The skip line has no panel behind it, so the text itself must catch the pointer for the
    // Button on the same object.
    skip.SetRaycastTarget(true);
    UiKit::Localize(skip, LocalizationKeys::AdSkip);
    parts.skipButton = &skip.Object().AddComponent<Button>();

    // Attached to the root rather than to the screen, so the notice can stay visible when the
    // screen is hidden.
    parts.notice = &MakeNotice(root);
    return root.AddComponent<AdPlaceholder>(parts);
}

}  // namespace hb
