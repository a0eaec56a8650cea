/*
 * Wraps a vector and fires an event after each change, so handlers already see the new contents.
 * Items added before a handler subscribed are not replayed to it.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "core/reactive/Event.h"

namespace hb {

/// A list that announces additions (with the new item's index) and clearing.
template <class T>
class ObservableCollection {
public:
    void Add(T item) {
        items_.push_back(std::move(item));
        // The first item is announced with index 0.
        Added.Invoke(items_.back(), items_.size() - 1);
    }

    void Clear() {
        items_.clear();
        // Fires even when the list was already empty.
        Cleared.Invoke();
    }

    const std::vector<T>& Items() const { return items_; }
    std::size_t Count() const { return items_.size(); }
    const T& operator[](std::size_t index) const { return items_[index]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    Event<const T&, std::size_t> Added;
    Event<> Cleared;

private:
    std::vector<T> items_;
};

}  // namespace hb
