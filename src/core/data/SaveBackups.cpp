#include "core/data/SaveBackups.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace hb {
namespace {

constexpr int kStampDigits = 15;  // zero-padded, so that key order is time order

std::string StampKey(long long stamp) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%0*lld", kStampDigits, stamp);
    return std::string(SaveBackups::RecentPrefix) + digits;
}

/// The stamp of a recent backup's key; 0 when the key holds none.
long long StampOf(const std::string& key) {
    long long stamp = 0;
    const char* digits = key.data() + std::char_traits<char>::length(SaveBackups::RecentPrefix);
    std::from_chars(digits, key.data() + key.size(), stamp);
    return stamp;
}

}  // namespace

SaveBackups::SaveBackups(IPreferencesStore& store) : _store(store) {}

void SaveBackups::Keep(PreferencesChange& change, const std::string& replacedText, double nowMs) const {
    std::vector<std::string> recent = _store.KeysStartingWith(RecentPrefix);
    // Each backup a key of its own, later than the last one even when the clock stands still.
    long long stamp = std::max(0LL, static_cast<long long>(std::floor(nowMs)));
    if (!recent.empty()) {
        stamp = std::max(stamp, StampOf(recent.back()) + 1);
    }
    const std::string recentKey = StampKey(stamp);
    change.set.emplace_back(recentKey, replacedText);
    Rotate(change, std::move(recent), recentKey, RecentCount);

    const std::string dayKey = DayPrefix + DayOf(nowMs);
    std::vector<std::string> days = _store.KeysStartingWith(DayPrefix);
    if (std::find(days.begin(), days.end(), dayKey) == days.end()) {
        change.set.emplace_back(dayKey, replacedText);
        Rotate(change, std::move(days), dayKey, DayCount);
    }
}

void SaveBackups::Rotate(PreferencesChange& change, std::vector<std::string> keys, const std::string& key,
                         std::size_t count) {
    keys.insert(std::upper_bound(keys.begin(), keys.end(), key), key);
    for (std::size_t oldest = 0; oldest + count < keys.size(); ++oldest) {
        change.remove.push_back(keys[oldest]);
    }
}

std::vector<std::string> SaveBackups::NewestFirst() const {
    std::vector<std::string> keys = _store.KeysStartingWith(RecentPrefix);
    std::reverse(keys.begin(), keys.end());
    std::vector<std::string> days = _store.KeysStartingWith(DayPrefix);
    keys.insert(keys.end(), days.rbegin(), days.rend());
    return keys;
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
