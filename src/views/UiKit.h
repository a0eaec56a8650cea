#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextStyle.h"
#include "engine/core/VectorShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/AbstractDialogScreen.h"

namespace hb {

/// The pieces every screen is made of, in the game's look: the palette, the type sizes, rounded
/// panels with a soft shadow and an outline a shade darker, rounded buttons and text in the
/// display face. Sizes are canvas units of the 1080x1920 canvas.
class UiKit {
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
    static constexpr unsigned kDisabled = 0xD9C9CFFF;
    static constexpr unsigned kWhite = 0xFFFFFFFF;

    static constexpr float kTitleSize = 80;
    static constexpr float kBigNumberSize = 64;
    static constexpr float kButtonTextSize = 48;
    static constexpr float kBodySize = 40;
    static constexpr float kSmallSize = 32;  // the smallest text shown
    static constexpr float kPanelRadius = 32;
    static constexpr float kButtonRadius = 24;
    static constexpr float kDimAlpha = 0.4f;        // ink over the game behind a dialog
    static constexpr float kDialogShowSec = 0.25f;  // slide and fade in (ease out)
    static constexpr float kDialogHideSec = 0.2f;   // slide and fade out (ease in)
    static constexpr float kDialogSlide = 96;       // how far a dialog slides up as it comes in

    /// The parts of a dialog made by MakeDialog. The builder adds the content and the two
    /// actions onto `panel`, whose children are placed from its bottom left.
    struct Dialog {
        engine::SceneObject& root;   // stretched over its layer, inactive; the screen goes here
        engine::SceneObject& panel;  // the centred card
        engine::Text& title;
        engine::SceneObject& badge;  // the round icon holder on the card's top edge
        engine::Button& close;       // the cross in the card's top right corner
        engine::Button& outside;     // the dim over the game behind the card
        engine::Animator& animator;  // slides and fades the card in and out
    };

    /// `rgba` a shade darker (for outlines).
    static Color Darker(unsigned rgba, float amount = 0.22f);
    /// Ink at half strength: the content of a disabled control.
    static Color DisabledInk() { return Color::FromRgba(kInk).WithAlpha(0.5f); }
    /// Puts `object` with its centre at `centre` of its parent's rectangle (from its bottom left).
    static engine::RectTransform& Place(engine::SceneObject& object, Vec2 centre, Vec2 size);
    /// The same from its parent's top left (`centre.y` measured down), so that it keeps its
    /// place when the parent grows or shrinks at the bottom or about its middle.
    static engine::RectTransform& PlaceFromTop(engine::SceneObject& object, Vec2 centre, Vec2 size);
    /// Puts `object` with its centre `offset` away from the point `anchor` of its parent's
    /// rectangle (0..1 each way: {1, 1} is the top right corner).
    static engine::RectTransform& PlaceAt(engine::SceneObject& object, Vec2 anchor, Vec2 offset, Vec2 size);
    /// A full screen's objects: its root, and the safe area inside it that holds its content.
    struct ScreenFrame {
        engine::SceneObject& root;
        engine::SceneObject& area;
    };
    /// A full screen under `layer`: an inactive root stretched over it with the backdrop, and
    /// the safe area (SetPanelBounds) inside.
    static ScreenFrame MakeScreenFrame(engine::SceneObject& layer, const char* name);
    /// Gives a screen's root the garden's sky to ground, cream at the top and blush below; it
    /// catches the pointers that nothing on the screen takes.
    static engine::Image& MakeBackdrop(engine::SceneObject& root);
    /// An empty UI object stretched over its parent.
    static engine::SceneObject& MakeLayer(engine::SceneObject& parent, const char* name);
    static engine::Text& MakeText(engine::SceneObject& parent, const char* name, Vec2 centre, Vec2 size,
                                  float fontSize, engine::FontWeight weight = engine::FontWeight::Regular,
                                  unsigned rgba = kInk);
    /// Makes `text` show the term `key` in the current language: at once, and again when it
    /// starts (tables installed meanwhile).
    static engine::Text& Localize(engine::Text& text, const char* key);
    /// A rounded rectangle with a shadow below and a darker outline; sliced, so it may resize.
    static engine::Image& MakePanel(engine::SceneObject& parent, const char* name, Vec2 centre, Vec2 size,
                                    unsigned rgba, float radius = kPanelRadius);
    /// A rounded button with a bold white label that shrinks to fit; the button's own press
    /// feedback tints and punches it. Its object is named after the label plus "Button".
    static engine::Button& MakeButton(engine::SceneObject& parent, const char* label, Vec2 centre, Vec2 size,
                                      unsigned rgba);
    /// A round button of `diameter` in `rgba` with the SVG art `icon` in its middle.
    static engine::Button& MakeRoundButton(engine::SceneObject& parent, const char* name, Vec2 centre,
                                           float diameter, unsigned rgba, const char* icon);
    /// The header row of a full screen inside its safe area `area`: the title in the middle and
    /// the close button (a rose cross) in the top right corner, which it returns.
    static engine::Button& MakeScreenHeader(engine::SceneObject& area, const char* titleKey);
    /// Centre of the header row, down from the top of the safe area.
    static constexpr float kHeaderY = -108;
    static constexpr float kMargin = 48;  // inside the safe area
    static constexpr float kRoundButton = 120;
    /// Gives a button's face (MakeButton's or MakeRoundButton's image) the fill `rgba` and an
    /// outline a shade darker, keeping its rounding and shadow.
    static void PaintButton(engine::Image& face, unsigned rgba);
    /// The label of a button made here.
    static engine::Text& LabelOf(engine::Button& button);
    /// The second choice beside a main button: a cream face with an ink label.
    static engine::Button& MakeSecondaryButton(engine::SceneObject& parent, const char* label, Vec2 centre,
                                               Vec2 size);
    /// A fully round chip or badge.
    static engine::Image& MakeChip(engine::SceneObject& parent, const char* name, Vec2 centre, Vec2 size,
                                   unsigned rgba);
    /// An empty UI object with its centre at `centre` of its parent's rectangle.
    static engine::SceneObject& MakeObject(engine::SceneObject& parent, const char* name, Vec2 centre,
                                           Vec2 size);
    /// A vector shape filling the rectangle, drawn at the size shown; it takes no pointer.
    static engine::Image& MakeShape(engine::SceneObject& parent, const char* name, Vec2 centre, Vec2 size,
                                    engine::VectorShape shape);
    /// SVG art of assets/art by its file name, fitted into the rectangle.
    static engine::Image& MakeArt(engine::SceneObject& parent, const char* name, Vec2 centre, Vec2 size,
                                  const char* art);
    /// A white card with a caption (a text key) over a big value; returns the value's label.
    static engine::Text& MakeStat(engine::SceneObject& parent, const char* name, Vec2 centre, Vec2 size,
                                  const char* captionKey, unsigned valueRgba);
    /// The close cross of a panel of `panelSize`: two crossed bars in a round cream button at its
    /// top right corner.
    static engine::Button& MakeCloseCross(engine::SceneObject& panel, Vec2 panelSize);
    /// A dialog card of `panelSize` in the middle of `parent` over a dim, with a title, an icon
    /// badge and a close cross, sliding and fading in and out. Built hidden.
    static Dialog MakeDialog(engine::SceneObject& parent, const char* name, Vec2 panelSize);
    /// Hands the dialog's title, close cross, dim and motion to its screen.
    template <class T>
    static void Connect(AbstractDialogScreen<T>& screen, const Dialog& dialog) {
        screen.SetAnimator(dialog.animator);
        screen.SetName(&dialog.title);
        screen.SetClose(&dialog.close);
        screen.SetOutClick(&dialog.outside);
    }
    /// A round button: a disc of `rgba` with a darker rim and a soft shadow, `art` in the middle at
    /// `artShare` of the diameter. Its object is called `name`.
    static engine::Button& MakeRoundButton(engine::SceneObject& parent, const char* name, const char* art,
                                           Vec2 centre, float diameter, unsigned rgba,
                                           float artShare = 0.62f);
    /// The same on an object already placed, after the components it has (a component that must
    /// hear the button's events first goes on before).
    static engine::Button& DressRoundButton(engine::SceneObject& object, const char* art, float diameter,
                                            unsigned rgba, float artShare = 0.62f);
};

}  // namespace hb
