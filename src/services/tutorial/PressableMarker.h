#pragma once

#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "services/tutorial/IInterfaceMarker.h"

namespace hb {

/// An interface marker pressed by code, for runs without screens (the balance simulator's player)
/// and tests: stands for the element with the marker id `id`.
class PressableMarker : public IInterfaceMarker {
public:
    explicit PressableMarker(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const override { return _id; }
    Event<>& Clicked() override { return _clicked; }
    /// No element on screen: an empty rectangle.
    Rect GetRect() const override { return {}; }
    std::weak_ptr<const void> AliveToken() const override { return _alive; }

    /// A tap on the element: fires the one-shot Clicked.
    void Press() { _clicked.InvokeAndClear(); }

private:
    std::string _id;
    Event<> _clicked;
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

}  // namespace hb
