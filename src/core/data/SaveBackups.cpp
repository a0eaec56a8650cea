/*
 * Plans which earlier saves to keep and adds that plan to the caller's change instead of writing
 * it. Keep works on a copy of the known layout and Kept makes that copy current, so the caller
 * applies the change between the two calls. NewestFirst reads the store itself and does not use
 * that layout.
 */
#include "core/data/SaveBackups.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace hb {
namespace {

std::string SlotKey(std::size_t slot) { return SaveBackups::RecentPrefix + std::to_string(slot); }

}  // namespace

SaveBackups::SaveBackups(IPreferencesStore& store) : _store(store) {}

void SaveBackups::Keep(PreferencesChange& change, const std::string& replacedText, double nowMs) {
    if (!_stored) {
        _stored = Layout{NextSlot(), _store.KeysStartingWith(DayPrefix)};
    }
    _pending = *_stored;
    change.set.emplace_back(SlotKey(_pending.nextSlot), replacedText);
    // Wraps at RecentCount: after slot 4 comes slot 0, whose older text the next backup
    // overwrites.
    _pending.nextSlot = (_pending.nextSlot + 1) % RecentCount;
    change.set.emplace_back(NextKey, std::to_string(_pending.nextSlot));

    const std::string dayKey = DayPrefix + DayOf(nowMs);
    std::vector<std::string>& days = _pending.days;
    if (std::find(days.begin(), days.end(), dayKey) != days.end()) {
        return;
    }
    change.set.emplace_back(dayKey, replacedText);
    // Zero-padded dates sort as text in date order, so the front stays the oldest day.
    days.insert(std::upper_bound(days.begin(), days.end(), dayKey), dayKey);
    while (days.size() > DayCount) {
        change.remove.push_back(days.front());
        days.erase(days.begin());
    }
}

void SaveBackups::Kept() { _stored = std::move(_pending); }

std::vector<std::string> SaveBackups::NewestFirst() const {
    std::vector<std::string> keys;
    const std::size_t next = NextSlot();
    for (std::size_t back = 1; back <= RecentCount; ++back) {
        // Adding RecentCount keeps the unsigned subtraction from going below zero; with next = 2
        // the slots come as 1, 0, 4, 3, 2.
        std::string key = SlotKey((next + RecentCount - back) % RecentCount);
        if (_store.Has(key)) {
            keys.push_back(std::move(key));
        }
    }
    const std::vector<std::string> days = _store.KeysStartingWith(DayPrefix);
    keys.insert(keys.end(), days.rbegin(), days.rend());
    return keys;
}

std::size_t SaveBackups::NextSlot() const {
    const std::string text = _store.Get(NextKey).value_or("");
    std::size_t slot = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
    // The whole text must be a number below RecentCount: "7" and "3x" both give slot 0.
    return error == std::errc() && end == text.data() + text.size() && slot < RecentCount ? slot : 0;
}

std::string SaveBackups::DayOf(double ms) {
    using namespace std::chrono;
    const year_month_day day{floor<days>(sys_time<milliseconds>(milliseconds(static_cast<long long>(ms))))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

}  // namespace hb
