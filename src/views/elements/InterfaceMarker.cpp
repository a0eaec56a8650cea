/*
 * Lets a tutorial find an element by id, learn where it is on screen and hear of one press on it.
 * Awake caches what GetRect needs, and OnEnable settles the id before registering. Copying and
 * RemapReferences together make a cloned marker follow its own card.
 */
#include "views/elements/InterfaceMarker.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"

namespace hb {

// The event and the pointers cached at Awake are left out on purpose: the copy starts with no
// listeners and looks up its own collider and rectangle.
InterfaceMarker::InterfaceMarker(const InterfaceMarker& other)
    : Cloneable(other),
      _id(other._id),
      _type(other._type),
      _holder(other._holder),
      _shopItemComponent(other._shopItemComponent),
      _shopItem(other._shopItem) {}

void InterfaceMarker::Awake() {
    _camera = &GetEngine().MainCamera();
    _collider = engine::ComponentRef<engine::BoxCollider2D>(Object().GetComponent<engine::BoxCollider2D>());
    _rect = Object().GetRectTransform();
}

void InterfaceMarker::OnEnable() {
    if (_shopItem != nullptr) {
        _id = std::string(ShopCardPrefix) + _shopItem->Id();
    }
    (_holder != nullptr ? *_holder : InterfaceMarkersHolder::Instance()).Register(*this);
}

void InterfaceMarker::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (_type == MarkerType::Down) {
        // Listeners are dropped as they are called, so a later press reaches only those added
        // since.
        _clicked.InvokeAndClear();
    }
}

void InterfaceMarker::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (_type == MarkerType::Click) {
        _clicked.InvokeAndClear();
    }
}

Rect InterfaceMarker::GetRect() const {
    Vec3 lower;
    Vec3 upper;
    if (_rect != nullptr) {
        const Rect local = _rect->LocalRect();
        const engine::Affine2 toCanvas = Object().LocalToWorld();
        const Vec2 canvas = GetEngine().Canvas().CanvasSize();
        const Vec2 a = toCanvas.Apply({local.x, local.y});
        const Vec2 b = toCanvas.Apply({local.x + local.width, local.y + local.height});
        // Dividing by the canvas size gives viewport fractions. On a 1000 by 2000 canvas, corners
        // at (100, 200) and (300, 600) become (0.1, 0.1) and (0.3, 0.3), a rectangle 0.2 wide and
        // 0.2 high.
        lower = {a.x / canvas.x, a.y / canvas.y, 0};
        upper = {b.x / canvas.x, b.y / canvas.y, 0};
    } else if (const engine::BoxCollider2D* collider = _collider.Get(); collider && _camera) {
        const Rect bounds = collider->WorldBounds();
        const engine::Affine2 toWorld = Object().LocalToWorld();
        const Vec2 a = toWorld.ApplyVector({bounds.x, bounds.y});
        const Vec2 b = toWorld.ApplyVector({bounds.x + bounds.width, bounds.y + bounds.height});
        lower = _camera->WorldToViewportPoint({a.x, a.y, 0});
        upper = _camera->WorldToViewportPoint({b.x, b.y, 0});
    } else {
        return {};
    }
    return {lower.x, lower.y, upper.x - lower.x, upper.y - lower.y};
}

void InterfaceMarker::RemapReferences(const engine::CloneMap& map) {
    if (_shopItemComponent != nullptr) {
        // The copy constructor took over the source's card, so the pointer is exchanged through
        // the map.
        _shopItemComponent = map.Map(_shopItemComponent);
        // Both members must name the same card. The cast is dynamic because Component and
        // IShopCard are separate bases, joined only in the card's own class.
        _shopItem = dynamic_cast<IShopCard*>(_shopItemComponent);
    }
}

}  // namespace hb
