#pragma once

namespace hb {

/// Three floats: a position, scale or rotation target of an animation.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
};

}  // namespace hb
