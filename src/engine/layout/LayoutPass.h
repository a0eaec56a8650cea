#pragma once

#include <vector>

namespace hb::engine {

class LayoutController;
class SceneObject;

/// Runs the layout controllers once a frame, before drawing, for what changed since the last
/// run. A change lays out its layout root: the outermost object reached by going up while the
/// parent has a layout (whose own size depends on its children), and everything below it, one
/// axis at a time (widths, then heights). A steady frame only compares each controller's
/// object version and size, and allocates nothing. Owned by the Engine.
class LayoutPass {
public:
    LayoutPass() = default;
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;

    /// Controllers add themselves while enabled.
    void Add(LayoutController& controller);
    void Remove(LayoutController& controller);
    void Run();

private:
    static SceneObject& RootOf(SceneObject& object);
    void AddRoot(SceneObject& root);
    static void Measure(SceneObject& object, int axis);
    static void Apply(SceneObject& object, int axis);

    std::vector<LayoutController*> controllers_;
    std::vector<SceneObject*> roots_;  // scratch of Run
};

}  // namespace hb::engine
