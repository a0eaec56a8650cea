#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/events/BoxCollider2D.h"
#include "engine/events/EventHandlers.h"
#include "services/tutorial/IInterfaceMarker.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "views/elements/IShopCard.h"

namespace hb {

namespace engine {
class Camera;
}

enum class MarkerType { Down = 0, Click = 1 };

/// Marks an interface element or scene object for the tutorial: registers under its id in the
/// marker registry every time it is enabled (a later marker with the same id replaces it), and
/// fires the one-shot Clicked event on a pointer-down (Down) or a completed click (Click).
/// On a shop card its id becomes ShopCardPrefix ("purchase-") + the card's item id at every enable.
class InterfaceMarker : public engine::Cloneable<InterfaceMarker>,
                        public IInterfaceMarker,
                        public engine::IPointerDownHandler,
                        public engine::IPointerClickHandler {
public:
    explicit InterfaceMarker(std::string id = {}, MarkerType type = MarkerType::Down)
        : _id(std::move(id)), _type(type) {}
    InterfaceMarker(const InterfaceMarker& other);

    const std::string& Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    MarkerType Type() const { return _type; }
    void SetType(MarkerType type) { _type = type; }
    /// The registry to register in; the shared instance when none is set.
    void SetHolder(InterfaceMarkersHolder* holder) { _holder = holder; }
    /// The card whose item id names this marker; it must sit on this object or above it.
    template <class Card>
    requires std::derived_from<Card, engine::Component> && std::derived_from<Card, IShopCard>
    void SetShopItem(Card* card) {
        _shopItemComponent = card;
        _shopItem = card;
    }

    Event<>& Clicked() override { return _clicked; }
    /// The element's rectangle in viewport coordinates: a UI element's rectangle through the
    /// canvas, a scene object's 2D collider bounds through the main camera; empty otherwise.
    Rect GetRect() const override;
    std::weak_ptr<const void> AliveToken() const override { return Object().AliveToken(); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::string _id;
    MarkerType _type;
    InterfaceMarkersHolder* _holder = nullptr;
    engine::Component* _shopItemComponent = nullptr;
    IShopCard* _shopItem = nullptr;
    Event<> _clicked;
    // Kept at Awake for GetRect.
    const engine::Camera* _camera = nullptr;
    engine::ComponentRef<engine::BoxCollider2D> _collider;
    const engine::RectTransform* _rect = nullptr;
};

}  // namespace hb
