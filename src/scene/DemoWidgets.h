#pragma once

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/TextStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/DemoPage.h"

namespace hb {

/// The pieces every page of the engine demo is made of, in the look of ART.md: the palette,
/// rounded panels with a soft shadow and an outline a shade darker, rounded buttons that punch
/// when pressed, and text in the display face.
class DemoWidgets {
public:
    static constexpr unsigned kCream = 0xFFF6EEFF;
    static constexpr unsigned kBlush = 0xFDE6ECFF;
    static constexpr unsigned kRose = 0xE84A6FFF;
    static constexpr unsigned kRoseDeep = 0xB8325AFF;
    static constexpr unsigned kTeal = 0x35C2D6FF;
    static constexpr unsigned kTealDeep = 0x1E8FA3FF;
    static constexpr unsigned kViolet = 0xA978E0FF;
    static constexpr unsigned kVioletDeep = 0x8A5CC8FF;
    static constexpr unsigned kGold = 0xFFC94AFF;
    static constexpr unsigned kLeaf = 0x6CC070FF;
    static constexpr unsigned kLeafDeep = 0x3E8E4AFF;
    static constexpr unsigned kInk = 0x4A2C3AFF;
    static constexpr unsigned kInkSoft = 0x8A6A78FF;
    static constexpr unsigned kWhite = 0xFFFFFFFF;

    /// `rgba` a shade darker (for outlines).
    static Color Darker(unsigned rgba, float amount = 0.22f);
    /// Puts `object` with its centre at `centre` of its parent's rectangle (from its bottom left).
    static engine::RectTransform& Place(engine::SceneObject& object, Vec2 centre, Vec2 size);
    static engine::Text& MakeText(engine::SceneObject& parent, const char* name, Vec2 centre, Vec2 size,
                                  float fontSize, engine::FontWeight weight = engine::FontWeight::Regular,
                                  unsigned rgba = kInk);
    /// A rounded rectangle with a shadow below and a darker outline; sliced, so it may resize.
    static engine::Image& MakePanel(engine::SceneObject& parent, const char* name, Vec2 centre, Vec2 size,
                                    unsigned rgba, float radius = 32);
    /// Sweeps the image's fill amount to `endAmount` and back, again and again.
    static void SweepFill(engine::Engine& engine, engine::Image& image, float endAmount, float durationSec);
    /// A rounded button with a bold white label; a press punches its scale and plays a pop.
    static engine::Button& MakeButton(DemoPage& page, engine::SceneObject& parent, const char* label,
                                      Vec2 centre, Vec2 size, unsigned rgba, std::function<void()> onClick);
};

}  // namespace hb
