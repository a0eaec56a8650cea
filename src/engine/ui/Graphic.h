#pragma once

#include "core/math/Color.h"
#include "core/math/Vec2.h"
#include "engine/anim/IColorTarget.h"
#include "engine/core/Component.h"

namespace hb::engine {

/// The base of every drawn UI element: a tint colour and whether the element catches pointers.
/// It draws inside its object's RectTransform.
class Graphic : public Component, public IColorTarget {
public:
    Color GetColor() const { return color_; }
    virtual void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    /// Off: pointers pass through to what lies beneath.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    /// Whether the window pixel lies on the element (inside its rectangle). False on a world
    /// object, which has no rectangle.
    virtual bool Raycast(Vec2 windowPx) const;

    Color TweenColor() const override { return color_; }
    void SetTweenColor(Color color) override { SetColor(color); }

    /// Multiplied into the colour when drawn, apart from it: a control's state shows through
    /// it (Selectable) while the colour stays the element's own.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    Color DrawTint() const override { return tint_; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color color_;
    Color tint_;
    bool raycastTarget_ = true;
};

}  // namespace hb::engine
