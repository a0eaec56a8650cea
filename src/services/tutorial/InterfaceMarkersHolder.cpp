/*
 * Maps marker ids to handles and keeps a queue of callbacks for ids that have no live marker yet.
 * `Register` stores the handle and then drains the matching callbacks, while `GetAsync` either
 * calls at once or joins the queue. Lookups go through `Find`, which is where destroyed markers
 * are filtered out.
 */
#include "services/tutorial/InterfaceMarkersHolder.h"

#include <algorithm>
#include <stdexcept>

#include "core/log/Logger.h"

namespace hb {
namespace {

std::unique_ptr<InterfaceMarkersHolder>& Slot() {
    static auto holder = std::make_unique<InterfaceMarkersHolder>();
    return holder;
}

}  // namespace

InterfaceMarkersHolder& InterfaceMarkersHolder::Instance() { return *Slot(); }

// Replacing the holder destroys the old one with its entries and pending waits, so references
// taken earlier from `Instance` must not be used afterwards.
void InterfaceMarkersHolder::ResetInstance() { Slot() = std::make_unique<InterfaceMarkersHolder>(); }

void InterfaceMarkersHolder::Register(IInterfaceMarker& marker) {
    _markers[marker.Id()] = Entry{&marker, marker.AliveToken()};
    ServeWaiting(marker.Id());
}

IInterfaceMarker* InterfaceMarkersHolder::Find(const std::string& id) const {
    auto it = _markers.find(id);
    // The entry of a destroyed marker stays in the map until its id is registered again, so the
    // token is tested before the raw pointer is handed out.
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
        Call(id, callback, *marker);
        return;
    }
    _waiting.push_back({id, std::move(callback)});
}

void InterfaceMarkersHolder::ServeWaiting(const std::string& id) {
    // Looked up afresh each time: a callback may add, serve or destroy anything.
    for (;;) {
        const auto next = std::find_if(_waiting.begin(), _waiting.end(),
                                       [&id](const Waiting& waiting) { return waiting.id == id; });
        IInterfaceMarker* marker = Find(id);
        if (next == _waiting.end() || marker == nullptr) {
            return;
        }
        // Moved out and erased before the call, because a callback that queues another wait can
        // reallocate `_waiting` and invalidate `next`.
        const Callback callback = std::move(next->callback);
        _waiting.erase(next);
        Call(id, callback, *marker);
    }
}

void InterfaceMarkersHolder::Call(const std::string& id, const Callback& callback, IInterfaceMarker& marker) {
    try {
        callback(marker);
    } catch (const std::exception& error) {
        Logger::Error("[Tutorial] The callback waiting for marker '" + id + "' failed: " + error.what());
    }
}

}  // namespace hb
