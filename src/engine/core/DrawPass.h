#pragma once

#include <cstdint>
#include <vector>

#include "core/math/Rect.h"
#include "engine/core/Affine2.h"
#include "engine/core/SortingLayer.h"

namespace hb::engine {

class Camera;
class CanvasScaler;
class DrawContext;
class Scene;
class SceneObject;

/// Draws the active objects of a scene in sorting order: by layer, then order in the layer,
/// then place in the hierarchy (depth first). UI objects are placed through the canvas, world
/// objects through the main camera; group alphas multiply down the tree, and a clip mask clips
/// its subtree to its window bounds (within any mask above it). Its scratch list
/// keeps its capacity, so steady frames allocate nothing.
class DrawPass {
public:
    void Draw(const Scene& scene, const CanvasScaler& canvas, const Camera& camera, DrawContext& context);

private:
    /// A clip rectangle in window pixels, or none.
    struct Clip {
        bool on = false;
        Rect rect;
    };
    struct Item {
        SceneObject* object;
        Affine2 toWindow;
        float alpha;
        Clip clip;
        SortingLayer layer;
        int order;
        std::uint32_t sequence;
    };

    void Collect(SceneObject& object, const Affine2& parentToWindow, float parentAlpha, Clip parentClip);

    std::vector<Item> items_;
    const CanvasScaler* canvas_ = nullptr;
    const Camera* camera_ = nullptr;
};

}  // namespace hb::engine
