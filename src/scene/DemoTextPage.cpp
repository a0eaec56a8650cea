/*
 * Builds a still card of text samples, one below the other. All the texts hang from the card,
 * directly or through the best-fit box, so their positions count from the lower left corner of
 * their parent and not of the page. No handler or tween touches them after Build.
 */
#include "scene/DemoTextPage.h"

#include "engine/core/Scene.h"
#include "scene/DemoWidgets.h"

namespace hb {

using namespace engine;

void DemoTextPage::Build(DemoPage& page) {
    Image& panel = DemoWidgets::MakePanel(page.root, "Panel", {540, 1060}, {960, 1240}, DemoWidgets::kWhite);
    SceneObject& card = panel.Object();

    // Texts on the card are 860 wide around 480, half of its 960, which leaves a margin of 50 on
    // both sides.
    Text& heading = DemoWidgets::MakeText(card, "Heading", {480, 1150}, {860, 90}, 56, FontWeight::Bold);
    heading.SetText("Wrapped into its box");
    heading.SetAlignment(TextAlign::Left);

    Text& paragraph = DemoWidgets::MakeText(card, "Paragraph", {480, 930}, {860, 330}, 40);
    paragraph.SetAlignment(TextAlign::Left);
    // The box reaches from 765 to 1095. Top alignment keeps the first line just under the heading
    // however many lines the text wraps into.
    paragraph.SetVerticalAlignment(VerticalAlign::Top);
    paragraph.SetLineSpacing(1.3f);
    paragraph.SetText(
        "Every morning the garden wakes a little pinker. Tap the rose bed to gather hearts, build new "
        "places and watch them bloom. Long words such as forget-me-nots and unbelievablyflowery wrap too.");

    Text& fitHeading = DemoWidgets::MakeText(card, "FitHeading", {480, 720}, {860, 60}, 32, FontWeight::Bold,
                                             DemoWidgets::kInkSoft);
    fitHeading.SetText("Best fit between 32 and 96");
    fitHeading.SetAlignment(TextAlign::Left);
    Image& fitBox = DemoWidgets::MakePanel(card, "FitBox", {480, 600}, {860, 160}, DemoWidgets::kBlush, 24);
    // The parent is the box, so 430, 80 is the middle of its 860 by 160.
    Text& fitted = DemoWidgets::MakeText(fitBox.Object(), "Fitted", {430, 80}, {800, 130}, 96,
                                         FontWeight::Bold, DemoWidgets::kRoseDeep);
    fitted.SetText("Hearts in bloom");
    fitted.SetBestFit(32, 96);

    Text& cut = DemoWidgets::MakeText(card, "Ellipsis", {480, 450}, {860, 60}, 40);
    cut.SetOverflow(TextOverflow::Ellipsis);
    cut.SetAlignment(TextAlign::Left);
    cut.SetText("A line too long for its box ends in an ellipsis instead of running out of it");

    Text& number = DemoWidgets::MakeText(card, "Number", {480, 290}, {860, 150}, 112, FontWeight::Bold,
                                         DemoWidgets::kRose);
    number.SetText("+1.23K");
    // The style is copied, changed and set back whole, so the number keeps the other values it got
    // from MakeText.
    TextStyle style = number.Style();
    style.outlineColor = Color::FromRgba(DemoWidgets::kWhite);
    style.outlineWidth = 6;
    style.shadowColor = Color::FromRgba(DemoWidgets::kInk).WithAlpha(0.3f);
    style.shadowOffset = {0, -8};
    number.SetStyle(style);

    Text& plain = DemoWidgets::MakeText(card, "Plain", {480, 120}, {860, 60}, 32, FontWeight::Regular,
                                        DemoWidgets::kInkSoft);
    plain.SetText("Plain labels show <b>tags</b> as typed");
}

}  // namespace hb
