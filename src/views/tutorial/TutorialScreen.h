#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/math/Vec2.h"
#include "core/reactive/Subscription.h"
#include "engine/core/SceneObject.h"
#include "services/tutorial/IInterfaceMarker.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "ui/BaseSceneScreen.h"
#include "ui/TutorialModel.h"
#include "views/tutorial/ShadeCarve.h"
#include "views/tutorial/SpeechBubble.h"
#include "views/tutorial/TutorialPointer.h"

namespace hb {

/// The tutorial overlay, shown as a dialog while a step runs: the step's message in a speech
/// bubble, the shade darkening everything but a hole around the marked element, and a finger
/// that flies to it shortly after every step change and points at it. It follows the element
/// every frame. Nothing of it takes pointer input: blocking what lies outside the element is
/// the input module's filter.
class TutorialScreen : public BaseSceneScreen {
public:
    /// Seconds after a step ends before the finger flies to the next step's element.
    static constexpr float kPointerDelaySec = 0.2f;

    std::type_index ViewModelType() const override { return typeid(TutorialModel); }
    void Init(IViewModelProvider& viewModelProvider) override;

    /// Scene set-up: its parts, children of this object.
    void SetParts(ShadeCarve& carve, TutorialPointer& pointer, SpeechBubble& bubble);
    /// The marker registry; the shared one unless set.
    void SetHolder(InterfaceMarkersHolder& holder) { _holder = &holder; }

    /// A step ended: the finger stays, then flies to the next element.
    void OnStepDone();
    /// Flies the finger to the current step's element, offset by the step's pointer delta.
    void OnStepDoneNow();
    /// The marker pointed at, while it lives; nullptr before it registers.
    IInterfaceMarker* Marker() const;

protected:
    void Update(float dtSec) override;
    void LateUpdate() override;

private:
    void OnHint(const std::string& markerId);
    /// The end of the finger's flight for the marker.
    Vec2 PointerTarget(const IInterfaceMarker& marker) const;
    Vec2 PointerDelta() const;
    static bool ElementActive(const IInterfaceMarker& marker);

    TutorialModel* _model = nullptr;
    InterfaceMarkersHolder* _holder = nullptr;
    engine::ComponentRef<ShadeCarve> _carve;
    engine::ComponentRef<TutorialPointer> _pointer;
    engine::ComponentRef<SpeechBubble> _bubble;
    IInterfaceMarker* _marker = nullptr;
    std::weak_ptr<const void> _markerAlive;
    std::string _hint;            // the marker id asked for
    float _pointerDelay = 0;      // seconds left before the finger may fly
    bool _flightPending = false;  // the finger flies once the delay is over and the marker lives
    bool _followsMarker = false;  // the finger has flown to this step's element
    std::vector<Subscription> _subscriptions;
};

}  // namespace hb
