// The screen of the panel benchmark: a 3x6 grid of rounded, shadowed, outlined panels (nine-
// sliced), each with a rounded button and a wrapped two-line caption in the display face, over
// a gradient background. Nothing moves: a steady frame should find every raster cached.
#pragma once

#include <string>

#include "core/math/Color.h"
#include "core/math/Vec2.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace bench {

using namespace hb::engine;
using hb::Color;
using hb::Vec2;

// The constructor builds the whole tree in the engine's scene and the object keeps nothing of it,
// so destroying it removes no panels, and a second instance on the same engine adds a second
// canvas.
class PanelBenchScene {
public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 6;

    explicit PanelBenchScene(Engine& engine) {
        Scene& scene = engine.GetScene();
        SceneObject& canvas = scene.CreateUiObject("Canvas");
        canvas.Layout().Stretch();
        VectorShape sky = VectorShape::RoundedRect(0, Color::FromRgba(0xFFF6EEFF));
        sky.style.gradient = GradientKind::Linear;
        sky.style.gradientEnd = Color::FromRgba(0xFDE6ECFF);
        canvas.AddComponent<Image>().SetShape(sky);

        // Both shapes are filled in once, before the loop, so all 18 cards are given equal panels
        // and equal buttons.
        VectorShape panel = VectorShape::RoundedRect(32, Color::FromRgba(0xFFFFFFFF));
        panel.style.outlineColor = Color::FromRgba(0xE6D6DCFF);
        panel.style.outlineWidth = 4;
        panel.style.shadowColor = Color::FromRgba(0x4A2C3A33);
        panel.style.shadowOffset = {0, -8};
        panel.style.shadowBlur = 16;
        VectorShape button = VectorShape::RoundedRect(24, Color::FromRgba(0xE84A6FFF));
        button.style.outlineColor = Color::FromRgba(0xB8325AFF);
        button.style.outlineWidth = 4;
        for (int i = 0; i < kColumns * kRows; ++i) {
            SceneObject& card = scene.CreateUiObject("Card" + std::to_string(i), &canvas);
            // The remainder gives the column and the whole quotient the row, with y falling by 300
            // a row: card 4 lands at (390, 1320), the last one, card 17, at (720, 120). Steps of
            // 330 by 300 leave gaps of 30 between panels of 300 by 270.
            Place(card,
                  {60 + 330.f * static_cast<float>(i % kColumns),
                   1620 - 300.f * static_cast<float>(i / kColumns)},
                  {300, 270});
            Image& cardImage = card.AddComponent<Image>();
            cardImage.SetShape(panel);
            cardImage.SetType(Image::Type::Sliced);

            SceneObject& caption = scene.CreateUiObject("Caption", &card);
            // The caption takes y 120 to 250 of the panel's 270 and the button 20 to 110, which
            // keeps them 10 apart.
            Place(caption, {20, 120}, {260, 130});
            Text& text = caption.AddComponent<Text>();
            text.SetFontSize(32);
            text.SetColor(Color::FromRgba(0x4A2C3AFF));
            // The number makes each caption a different string, while the price below is the same
            // on every card.
            text.SetText("Rose Bed level " + std::to_string(i + 1) + ", growing hearts");

            SceneObject& buy = scene.CreateUiObject("Buy", &card);
            Place(buy, {30, 20}, {240, 90});
            Image& buyImage = buy.AddComponent<Image>();
            buyImage.SetShape(button);
            buyImage.SetType(Image::Type::Sliced);
            SceneObject& label = scene.CreateUiObject("Label", &buy);
            label.Layout().Stretch();
            Text& price = label.AddComponent<Text>();
            price.SetFontSize(40);
            price.SetWeight(FontWeight::Bold);
            price.SetText("1.25K");
        }
    }

private:
    /// `size` with its bottom left at `bottomLeft` of the parent.
    static void Place(SceneObject& object, Vec2 bottomLeft, Vec2 size) {
        // With both anchors on one corner the parent's size adds nothing, so the size delta is the
        // full size; the zero pivot makes the position that of the bottom left corner.
        RectTransform& rect = object.Layout();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(bottomLeft);
        rect.SetSizeDelta(size);
    }
};

}  // namespace bench
