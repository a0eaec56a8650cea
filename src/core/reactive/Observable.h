#pragma once

#include <functional>
#include <utility>

#include "core/reactive/Event.h"

namespace hb {

/// Holder of one value. A new subscriber is called at once with the current value, and
/// afterwards whenever the value changes to a different one; `SetForced` notifies always.
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }

    void Set(const T& value) {
        if (value_ == value) {
            return;
        }
        value_ = value;
        changed_.Invoke(value_);
    }

    void SetForced(const T& value) {
        value_ = value;
        changed_.Invoke(value_);
    }

    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler) {
        handler(value_);
        return changed_.Subscribe(std::move(handler));
    }

    /// Changes only, without the call at subscription time.
    Event<const T&>& Changed() { return changed_; }

private:
    T value_{};
    Event<const T&> changed_;
};

}  // namespace hb
