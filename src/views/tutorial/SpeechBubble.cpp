/*
 * Animates the tutorial's message and finds it a place on the canvas. Say sets the text and
 * restarts the pop, which Update then carries on through the group's alpha and the object's scale.
 * PlaceBeside changes only position and tail, so it can run every frame without disturbing the
 * pop.
 */
#include "views/tutorial/SpeechBubble.h"

#include <algorithm>

#include "engine/anim/EaseValue.h"
#include "engine/core/Engine.h"

namespace hb {

using namespace engine;

namespace {

constexpr float kTailInset = 72;  // the tail keeps this far from the bubble's corners

}  // namespace

void SpeechBubble::SetParts(Text& label, SceneObject& tail) {
    _label = label;
    _tail = tail;
}

void SpeechBubble::Say(std::string_view text) {
    if (Text* label = _label.Get()) {
        label->SetText(text);
    }
    Object().SetActive(!text.empty());
    _age = 0;
    // Applies the pop's first pose at once, transparent and at scale 0.85, so a new text isn't
    // left at the finished pose of the one before.
    Update(0);
}

void SpeechBubble::Update(float dtSec) {
    _age = std::min(_age + dtSec, kPopSec);
    const float t = _age / kPopSec;
    if (CanvasGroup* group = _group.Get()) {
        group->SetAlpha(EaseValue(Ease::OutQuad, t));
    }
    // OutBack overshoots 1 before settling, so the bubble briefly grows past its full size.
    const float scale = 0.85f + 0.15f * EaseValue(Ease::OutBack, t);
    Object().SetLocalScale({scale, scale, 1});
}

void SpeechBubble::PlaceBeside(Rect avoid) {
    RectTransform& rect = Object().Layout();
    const Vec2 size = rect.Size();
    const Vec2 canvas = GetEngine().Canvas().CanvasSize();
    // The pivot is at the bubble's centre, so the limits for it lie half a bubble further in than
    // the margin. The clamps below need a canvas at least as large as the bubble plus both
    // margins.
    const float lowest = kMargin + size.y / 2;
    const float highest = canvas.y - kMargin - size.y / 2;
    SceneObject* tail = _tail.Get();
    if (avoid.width <= 0 && avoid.height <= 0) {
        rect.SetAnchoredPosition({canvas.x / 2, canvas.y * 0.62f});
        if (tail != nullptr) {
            tail->SetActive(false);
        }
        return;
    }
    const float above = avoid.y + avoid.height + kGap + size.y / 2;
    const float below = avoid.y - kGap - size.y / 2;
    const bool fitsAbove = above <= highest;
    // When neither side fits, the one overflowing less wins: 100 too high above against 50 too low
    // below goes below, and the clamp then pulls the bubble back onto the canvas.
    const bool goesAbove = fitsAbove || (below < lowest && highest - above > below - lowest);
    const float y = std::clamp(goesAbove ? above : below, lowest, highest);
    const float x = std::clamp(avoid.Center().x, kMargin + size.x / 2, canvas.x - kMargin - size.x / 2);
    rect.SetAnchoredPosition({x, y});
    if (tail != nullptr) {
        // The tail hangs from the edge facing what it speaks about, as near above it as fits.
        const float reach = std::max(0.f, size.x / 2 - kTailInset);
        // Near a canvas edge x is clamped away from the element's centre; the tail makes up the
        // difference, up to the corner inset.
        const float tailX = std::clamp(avoid.Center().x - x, -reach, reach);
        tail->SetActive(true);
        tail->Layout().SetAnchoredPosition({tailX, goesAbove ? -size.y / 2 : size.y / 2});
        tail->SetLocalRotation(goesAbove ? 0 : 180);
    }
}

}  // namespace hb
