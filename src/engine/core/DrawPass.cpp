/*
 * Flattens the scene tree into a list of draw items, sorts it, then replays it into the draw
 * context. Collect walks depth first and resolves each object's window transform, alpha and clip
 * from its parent's, so the sorted items no longer depend on the tree. The canvas and camera
 * pointers are set before the walk because Collect reads them.
 */
#include "engine/core/DrawPass.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/CanvasScaler.h"
#include "engine/core/Component.h"
#include "engine/core/DrawContext.h"
#include "engine/core/RectIntersection.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Scene.h"

namespace hb::engine {

void DrawPass::Draw(const Scene& scene, const CanvasScaler& canvas, const Camera& camera,
                    DrawContext& context) {
    canvas_ = &canvas;
    camera_ = &camera;
    items_.clear();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        Collect(scene.Root(i), Affine2{}, 1.f, Clip{});
    }
    // std::sort is not stable, so the sequence number settles ties and keeps equal layers and
    // orders in hierarchy order.
    std::sort(items_.begin(), items_.end(), [](const Item& left, const Item& right) {
        if (left.layer != right.layer) {
            return left.layer < right.layer;
        }
        if (left.order != right.order) {
            return left.order < right.order;
        }
        return left.sequence < right.sequence;
    });
    for (const Item& item : items_) {
        context.BeginObject(item.toWindow, item.alpha);
        if (item.clip.on) {
            context.SetClip(item.clip.rect);
        }
        for (std::size_t i = 0; i < item.object->ComponentCount(); ++i) {
            Component& component = item.object->ComponentAt(i);
            if (component.Enabled()) {
                context.SetTint(component.DrawTint());
                SafeCall("Draw", item.object->Name(), [&] { component.Draw(context); });
            }
        }
        // Clears even when this item set no clip, and must come before the next item, which may
        // lie outside the mask.
        context.ClearClip();
    }
}

void DrawPass::Collect(SceneObject& object, const Affine2& parentToWindow, float parentAlpha,
                       Clip parentClip) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const SceneObject* parent = object.Parent();
    Affine2 base = parentToWindow;
    // A UI object without a UI parent starts again from the canvas, dropping a world parent's
    // transform but still inheriting its alpha and clip. A world object under a UI parent matches
    // neither branch and stays in that parent's space.
    if (object.IsUi() && (parent == nullptr || !parent->IsUi())) {
        base = canvas_->CanvasToWindowTransform();
    } else if (parent == nullptr) {
        base = camera_->WorldToWindowTransform();
    }
    const Affine2 toWindow = base * object.LocalToParent();
    float alpha = parentAlpha;
    bool draws = false;
    bool clips = false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (component.Enabled()) {
            alpha *= component.GroupAlpha();
            clips = clips || component.ClipsSubtree();
            draws = true;
        }
    }
    Clip clip = parentClip;
    // The clip is settled before the item is stored, so a mask also clips its own object's
    // drawing.
    if (clips && object.IsUi()) {
        const Rect bounds = toWindow.ApplyBounds(object.Layout().LocalRect());
        clip = {true, parentClip.on ? Intersection(parentClip.rect, bounds) : bounds};
    }
    // An object without enabled components gets no item, yet its children are still visited.
    if (draws) {
        items_.push_back({&object, toWindow, alpha, clip, object.EffectiveSortingLayer(),
                          object.EffectiveSortingOrder(), static_cast<std::uint32_t>(items_.size())});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(object.Child(i), toWindow, alpha, clip);
    }
}

}  // namespace hb::engine
