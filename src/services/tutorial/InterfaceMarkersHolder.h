#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/tutorial/IInterfaceMarker.h"

namespace hb {

/// The shared registry of interface markers, by id. Holds non-owning handles that notice
/// destruction: a destroyed marker reads as not registered.
class InterfaceMarkersHolder {
public:
    using Callback = std::function<void(IInterfaceMarker&)>;

    /// The one registry of the run; `ResetInstance` gives tests a fresh one.
    static InterfaceMarkersHolder& Instance();
    static void ResetInstance();

    /// Adds or replaces the entry under the marker's id, then serves the `GetAsync` calls
    /// waiting for that id.
    void Register(IInterfaceMarker& marker);
    /// The live marker registered under `id`; throws std::out_of_range when there is none.
    IInterfaceMarker& Get(const std::string& id) const;
    /// The live marker under `id`, or nullptr.
    IInterfaceMarker* Find(const std::string& id) const;
    /// Calls `callback` once with the marker as soon as a live one is registered under `id`:
    /// now if it is, otherwise when one registers. A callback that destroys the marker leaves
    /// the later callbacks for that id waiting for the next one. An error escaping a callback
    /// is logged and ends only that callback.
    void GetAsync(const std::string& id, Callback callback);

private:
    struct Entry {
        IInterfaceMarker* marker = nullptr;
        std::weak_ptr<const void> alive;
    };
    struct Waiting {
        std::string id;
        Callback callback;
    };

    /// Serves the waiting calls for `id` one by one while its marker lives; callbacks may wait
    /// or register again meanwhile.
    void ServeWaiting(const std::string& id);
    static void Call(const std::string& id, const Callback& callback, IInterfaceMarker& marker);

    std::unordered_map<std::string, Entry> _markers;
    std::vector<Waiting> _waiting;
};

}  // namespace hb
