/*
 * Ties the overlay's parts to the tutorial model and the marked element. A hint id is resolved to
 * a marker, perhaps much later; a step change starts a delay after which Update launches the
 * finger once that marker lives. LateUpdate then refreshes shade, finger and bubble in that order,
 * because the bubble's place depends on the other two.
 */
#include "views/tutorial/TutorialScreen.h"

#include <algorithm>

#include "core/log/Logger.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace hb {

using namespace engine;

namespace {

Rect Union(Rect a, Rect b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

void TutorialScreen::SetParts(ShadeCarve& carve, TutorialPointer& pointer, SpeechBubble& bubble) {
    _carve = carve;
    _pointer = pointer;
    _bubble = bubble;
}

void TutorialScreen::Init(IViewModelProvider& viewModelProvider) {
    _model = viewModelProvider.Get<TutorialModel>();
    if (_model == nullptr) {
        Logger::Warning("[Tutorial] No tutorial model: the overlay stays empty");
        return;
    }
    _subscriptions.push_back(_model->onStepDone().Subscribe([this] { OnStepDone(); }));
    // The first step has no ended step before it, so its flight is scheduled by hand.
    OnStepDone();
    _subscriptions.push_back(_model->Message().Subscribe([this](const std::string& message) {
        if (SpeechBubble* bubble = _bubble.Get()) {
            bubble->Say(message);
        }
    }));
    _subscriptions.push_back(
        _model->ShowHint().Subscribe([this](const std::string& markerId) { OnHint(markerId); }));
}

void TutorialScreen::OnHint(const std::string& markerId) {
    // Dropped before the new request, so the old element isn't pointed at while the new one is
    // awaited.
    _marker = nullptr;
    _markerAlive.reset();
    _hint = markerId;
    if (markerId.empty()) {
        return;
    }
    InterfaceMarkersHolder& holder = _holder != nullptr ? *_holder : InterfaceMarkersHolder::Instance();
    // The answer may come after this screen is gone, or after another element was asked for.
    holder.GetAsync(markerId, [this, alive = Object().AliveToken(), markerId](IInterfaceMarker& marker) {
        // The token is tested first: once the screen is gone, even reading _hint would touch a
        // destroyed object.
        if (!alive.expired() && _hint == markerId) {
            _marker = &marker;
            _markerAlive = marker.AliveToken();
        }
    });
}

IInterfaceMarker* TutorialScreen::Marker() const { return _markerAlive.expired() ? nullptr : _marker; }

void TutorialScreen::OnStepDone() {
    // Another step ending during the delay starts it again in full. Following stops too, so the
    // finger's destination doesn't jump to the next element before its flight.
    _pointerDelay = kPointerDelaySec;
    _flightPending = true;
    _followsMarker = false;
}

void TutorialScreen::OnStepDoneNow() {
    TutorialPointer* pointer = _pointer.Get();
    const IInterfaceMarker* marker = Marker();
    // Leaving early keeps _flightPending set, so Update tries again every frame until the marker
    // has registered.
    if (_model == nullptr || _model->CurrentStep() == nullptr || pointer == nullptr || marker == nullptr) {
        return;
    }
    const Vec2 delta = PointerDelta();
    // The delta shifts the fingertip off the element's centre and its negative points back at it:
    // a delta of (0, 100) rests 100 units above the centre, pointing down.
    pointer->FlyTo(PointerTarget(*marker), {-delta.x, -delta.y});
    _flightPending = false;
    _followsMarker = true;
}

void TutorialScreen::Update(float dtSec) {
    _pointerDelay = std::max(0.f, _pointerDelay - dtSec);
    if (_flightPending && _pointerDelay <= 0) {
        OnStepDoneNow();
    }
}

void TutorialScreen::LateUpdate() {
    const IInterfaceMarker* marker = Marker();
    ShadeCarve* carve = _carve.Get();
    TutorialPointer* pointer = _pointer.Get();
    if (carve != nullptr) {
        // Without a marker there is no hole to show, so the whole shade is switched off rather
        // than left dark.
        carve->Object().SetActive(marker != nullptr);
        if (marker != nullptr) {
            carve->Carve(*marker);
        }
    }
    if (pointer != nullptr) {
        // An element hidden in the hierarchy loses its finger, while the shade keeps its hole.
        pointer->Object().SetActive(marker != nullptr && ElementActive(*marker));
        if (marker != nullptr && _followsMarker) {
            pointer->Follow(PointerTarget(*marker));
        }
    }
    if (SpeechBubble* bubble = _bubble.Get()) {
        // Stays empty without a marker, which sends the bubble to its default place without a
        // tail.
        Rect avoid;
        if (marker != nullptr && carve != nullptr) {
            avoid = carve->HoleOnCanvas();
            if (pointer != nullptr && pointer->Object().ActiveSelf()) {
                // The resting bounds are used rather than the finger's current place, so the
                // bubble doesn't shift along with the flight or the bobbing.
                avoid = Union(avoid, pointer->RestBounds());
            }
        }
        bubble->PlaceBeside(avoid);
    }
}

Vec2 TutorialScreen::PointerDelta() const {
    const TutorialStep* step = _model != nullptr ? _model->CurrentStep() : nullptr;
    return step != nullptr
               ? Vec2{static_cast<float>(step->PointerDeltaX), static_cast<float>(step->PointerDeltaY)}
               : Vec2{};
}

Vec2 TutorialScreen::PointerTarget(const IInterfaceMarker& marker) const {
    const Rect viewport = marker.GetRect();
    const Vec2 canvas = GetEngine().Canvas().CanvasSize();
    const Vec2 centre = viewport.Center();
    // The marker's rectangle is in shares of the viewport: a centre at 0.5 on a canvas 1000 wide
    // becomes 500, before the delta in canvas units is added.
    return Vec2{centre.x * canvas.x, centre.y * canvas.y} + PointerDelta();
}

bool TutorialScreen::ElementActive(const IInterfaceMarker& marker) {
    const auto* component = dynamic_cast<const Component*>(&marker);
    // A marker that isn't a component has no scene object to ask, so it counts as active.
    return component == nullptr || component->Object().ActiveInHierarchy();
}

}  // namespace hb
