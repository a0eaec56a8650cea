#pragma once

#include <string>

#include "engine/headless/HeadlessEngine.h"
#include "engine/layout/SizeHint.h"

namespace hb::engine::layouttest {

/// A headless engine with one 400x300 box at the centre of the canvas, to put a layout on.
struct LayoutScene {
    LayoutScene() : box(GetScene().CreateUiObject("box")) { box.Layout().SetSizeDelta({400, 300}); }

    Scene& GetScene() { return headless.engine.GetScene(); }
    void Frame() { headless.Step(0.02); }
    /// A child of `parent` (the box when null), 80x30, whose preferred size is `preferred`.
    SceneObject& Child(Vec2 preferred, SceneObject* parent = nullptr) {
        SceneObject& child =
            GetScene().CreateUiObject("child" + std::to_string(box.ChildCount()), parent ? parent : &box);
        child.Layout().SetSizeDelta({80, 30});
        child.AddComponent<SizeHint>(preferred.x, preferred.y);
        return child;
    }
    /// Where `child` sits in the box: x from the box's left edge, y down from its top edge.
    Rect InBox(const SceneObject& child) const {
        const Rect outer = box.Layout().CanvasRect();
        const Rect inner = child.Layout().CanvasRect();
        return {inner.x - outer.x, outer.y + outer.height - (inner.y + inner.height), inner.width,
                inner.height};
    }

    HeadlessEngine headless;
    SceneObject& box;
};

}  // namespace hb::engine::layouttest
