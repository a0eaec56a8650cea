#include "services/tutorial/InterfaceMarkersHolder.h"

#include <stdexcept>

namespace hb {
namespace {

std::unique_ptr<InterfaceMarkersHolder>& Slot() {
    static auto holder = std::make_unique<InterfaceMarkersHolder>();
    return holder;
}

}  // namespace

InterfaceMarkersHolder& InterfaceMarkersHolder::Instance() { return *Slot(); }

void InterfaceMarkersHolder::ResetInstance() { Slot() = std::make_unique<InterfaceMarkersHolder>(); }

void InterfaceMarkersHolder::Register(IInterfaceMarker& marker) {
    _markers[marker.Id()] = Entry{&marker, marker.AliveToken()};
}

IInterfaceMarker* InterfaceMarkersHolder::Find(const std::string& id) const {
    auto it = _markers.find(id);
    if (it == _markers.end() || it->second.alive.expired()) {
        return nullptr;
    }
    return it->second.marker;
}

IInterfaceMarker& InterfaceMarkersHolder::Get(const std::string& id) const {
    if (IInterfaceMarker* marker = Find(id)) {
        return *marker;
    }
    throw std::out_of_range("Interface marker '" + id + "' is not registered");
}

void InterfaceMarkersHolder::GetAsync(const std::string& id, Callback callback) {
    if (IInterfaceMarker* marker = Find(id)) {
        callback(*marker);
        return;
    }
    _waiting.push_back({id, std::move(callback)});
}

void InterfaceMarkersHolder::Update() {
    if (_waiting.empty()) {
        return;
    }
    // Move the served entries out first: a callback may call GetAsync again.
    _ready.clear();
    std::erase_if(_waiting, [this](Waiting& waiting) {
        if (Find(waiting.id) == nullptr) {
            return false;
        }
        _ready.push_back(std::move(waiting));
        return true;
    });
    for (Waiting& waiting : _ready) {
        if (IInterfaceMarker* marker = Find(waiting.id)) {
            waiting.callback(*marker);
        }
    }
    _ready.clear();
}

}  // namespace hb
