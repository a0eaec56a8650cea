#pragma once

#include "core/math/Vec2.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/GameSceneContext.h"
#include "ui/AbstractDialogScreen.h"

namespace hb {

/// The frame every dialog of the game sits in, on the dialogs layer: the game behind it dimmed
/// (ink at 40%; a tap there answers cancel), a centred rounded panel with an icon badge on its
/// top edge, a title below it and the close cross in its top right corner, one main action and a
/// secondary one at its foot, and the motions: up and in over 0.25 s (ease out), down and out
/// over 0.2 s (ease in). Content goes on the panel, between the title and the buttons: the badge,
/// the title and the cross keep to the panel's top edge and the buttons to its bottom edge, so
/// that a dialog may change the panel's height.
struct DialogFrame {
    static constexpr float ShowSec = 0.25f;
    static constexpr float HideSec = 0.2f;
    static constexpr float SlideUnits = 80;  // how far the panel travels in and out
    /// The panel's parts, from its bottom edge: the secondary action, then the main action.
    static constexpr float DeclineY = 100;
    static constexpr float AcceptY = 250;
    /// Height of the title line, measured down from the panel's top edge.
    static constexpr float TitleDepth = 190;

    /// Builds the frame, inactive. `iconArt` is SVG art for the badge; `accentRgba` colours the
    /// main action and the badge's rim.
    static DialogFrame Build(GameSceneContext& context, const char* name, Vec2 panelSize, const char* iconArt,
                             unsigned accentRgba, const char* acceptText, const char* declineText);

    /// Hands the frame's buttons, icon and title to `dialog` (a component on `root`) and gives it
    /// the state machine that plays the motions.
    template <class T>
    void Attach(AbstractDialogScreen<T>& dialog) const {
        dialog.SetAccept(&accept);
        dialog.SetCancel(&decline);
        dialog.SetClose(&close);
        dialog.SetOutClick(&dim);
        dialog.SetIcon(&icon);
        dialog.SetName(&title);
        AddMotions(dialog);
    }

    engine::SceneObject& root;  // stretched over the canvas; the dialog component goes here
    engine::SceneObject& panel;
    engine::Button& dim;
    engine::Image& icon;  // the badge's art
    engine::Text& title;
    engine::Button& close;
    engine::Button& accept;
    engine::Text& acceptLabel;
    engine::Button& decline;
    engine::CanvasGroup& group;  // fades the whole dialog; not interactable while it goes

private:
    void AddMotions(BaseAnimatedScreen& dialog) const;
};

}  // namespace hb
