#pragma once

#include "core/math/Rect.h"
#include "core/math/Vec2.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace hb {

/// The tutorial's finger. Its UI object's pivot is the fingertip; the drawing is a child that
/// points down with its tip on the pivot (its own pivot at its bottom centre). It flies to a
/// point in a time proportional to the distance, easing in at the end, then bobs back and forth
/// along the way it points to call for a tap.
class TutorialPointer : public engine::Component {
public:
    /// Seconds of flight per canvas unit of distance.
    float secondsPerUnit = 0.001f;
    /// How far the finger bobs back, canvas units, and how long one bob takes.
    float bobDistance = 30;
    float bobPeriodSec = 0.9f;

    /// Scene set-up: the finger drawing, a child of this object.
    void SetArt(engine::SceneObject& art) { _art = art; }

    /// Flies from where it is to `canvasPoint`, pointing along `direction` (down when zero).
    void FlyTo(Vec2 canvasPoint, Vec2 direction);
    /// Moves the end of the flight, or where it rests, without starting over; before the
    /// first flight it does nothing.
    void Follow(Vec2 canvasPoint) {
        if (_flying) {
            _to = canvasPoint;
        }
    }
    Vec2 Destination() const { return _to; }
    bool Arrived() const { return _elapsed >= _duration; }
    float FlightSeconds() const { return _duration; }
    /// What the finger covers on the canvas once it rests at its destination, bobbing included.
    Rect RestBounds() const;

protected:
    void Update(float dtSec) override;

private:
    engine::ObjectRef _art;
    engine::Tween _shake;
    Vec2 _from;
    Vec2 _to;
    Vec2 _direction{0, -1};
    float _elapsed = 0;
    float _duration = 0;
    float _bobClock = 0;
    bool _flying = false;  // it has been sent somewhere
};

}  // namespace hb
