#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "core/log/GuardedCall.h"
#include "core/reactive/Subscription.h"

namespace hb {

/// Multicast callback. Handlers run in subscription order. Adding or removing handlers
/// while the event runs is safe: a handler added during a call is first called by the next
/// call, a handler removed during a call is not called after its removal. An error escaping
/// a handler is logged and ends only that handler. Steady calls allocate nothing.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = std::uint64_t;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler; the id removes it again.
    HandlerId Add(Handler handler) {
        HandlerId id = ++state_->lastId;
        state_->entries.push_back({id, std::move(handler), Status::Live});
        return id;
    }

    void Remove(HandlerId id) { RemoveFrom(*state_, id); }

    /// Adds a handler that stays until the returned subscription is reset or destroyed.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        HandlerId id = Add(std::move(handler));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) {
                RemoveFrom(*state, id);
            }
        });
    }

    void Invoke(Args... args) const {
        std::shared_ptr<State> state = state_;  // the event may die inside a handler
        const std::size_t count = state->entries.size();
        ++state->depth;
        for (std::size_t i = 0; i < count && i < state->entries.size(); ++i) {
            Entry& entry = state->entries[i];
            if (entry.status == Status::Live) {
                Call(entry.handler, args...);
            }
        }
        --state->depth;
        Compact(*state);
    }

    /// One-shot firing: takes the handlers present now, drops them, then calls them.
    /// A handler added during these calls stays for the next firing.
    void InvokeAndClear(Args... args) {
        std::shared_ptr<State> state = state_;
        const std::size_t count = state->entries.size();
        ++state->depth;
        for (std::size_t i = 0; i < count && i < state->entries.size(); ++i) {
            Entry& entry = state->entries[i];
            if (entry.status == Status::Live) {
                entry.status = Status::Firing;
                ++state->dead;
            }
        }
        for (std::size_t i = 0; i < count && i < state->entries.size(); ++i) {
            Entry& entry = state->entries[i];
            if (entry.status == Status::Firing) {
                entry.status = Status::Removed;
                Handler handler = std::exchange(entry.handler, nullptr);
                Call(handler, args...);
            }
        }
        --state->depth;
        Compact(*state);
    }

    void operator()(Args... args) const { Invoke(args...); }

    void Clear() {
        for (Entry& entry : state_->entries) {
            RemoveEntry(*state_, entry);
        }
        Compact(*state_);
    }

    bool Empty() const { return state_->entries.size() == state_->dead; }
    std::size_t Count() const { return state_->entries.size() - state_->dead; }

private:
    // A removed entry keeps its handler until no call runs: the handler may be the one
    // running, removing itself. Firing: taken by a one-shot firing that has not called it yet.
    enum class Status { Live, Firing, Removed };
    struct Entry {
        HandlerId id;
        Handler handler;
        Status status;
    };
    struct State {
        std::deque<Entry> entries;  // a deque keeps a running handler in place while others are added
        HandlerId lastId = 0;
        std::size_t dead = 0;
        int depth = 0;
    };

    static void Call(const Handler& handler, Args... args) {
        if (handler) {
            GuardedCall("[Event] Handler", [&] { handler(args...); });
        }
    }

    static void RemoveFrom(State& state, HandlerId id) {
        for (Entry& entry : state.entries) {
            if (entry.id == id) {
                RemoveEntry(state, entry);
                break;
            }
        }
        Compact(state);
    }

    // A firing entry is already counted as dead.
    static void RemoveEntry(State& state, Entry& entry) {
        if (entry.status == Status::Live) {
            ++state.dead;
        }
        entry.status = Status::Removed;
    }

    static void Compact(State& state) {
        if (state.depth > 0 || state.dead == 0) {
            return;
        }
        std::erase_if(state.entries, [](const Entry& entry) { return entry.status != Status::Live; });
        state.dead = 0;
    }

    std::shared_ptr<State> state_;
};

}  // namespace hb
