#pragma once

namespace hb::engine {

class SceneObject;

/// How big an object would like to be along an axis (0: width, 1: height): an enabled SizeHint
/// that sets that axis wins, else the largest of its enabled IPreferredSize components (a
/// layout's own size from its children among them), else 0. Heights are asked at the object's
/// current width.
class LayoutMeasure {
public:
    static float Preferred(const SceneObject& object, int axis);
};

}  // namespace hb::engine
