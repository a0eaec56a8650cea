#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

namespace hb {

/// Typed identifier over a data key. Two identifiers are equal when their values are equal,
/// whatever their kind (a PlaceId and a BoostId of the same string are equal); an identifier
/// never equals a bare value.
template <class T>
class Id {
public:
    Id() = default;
    Id(T value) : value_(std::move(value)) {}  // NOLINT: ids convert freely from their key

    const T& Value() const { return value_; }
    void SetValue(T value) { value_ = std::move(value); }
    operator const T&() const { return value_; }  // NOLINT: and back to it

    const T& ToString() const requires std::is_same_v<T, std::string> { return value_; }
    std::size_t GetHashCode() const { return std::hash<T>{}(value_); }

    friend bool operator==(const Id& a, const Id& b) { return a.value_ == b.value_; }
    /// An identifier is compared only with identifiers: `id == "place1"` does not compile.
    template <class U>
    requires(!std::is_base_of_v<Id, U>) friend bool operator==(const Id&, const U&) = delete;

private:
    T value_{};
};

template <class T>
std::ostream& operator<<(std::ostream& out, const Id<T>& id) {
    return out << id.Value();
}

struct PlaceId : Id<std::string> {
    using Id::Id;
};
struct GeneratorId : Id<std::string> {
    using Id::Id;
};
struct BoostId : Id<std::string> {
    using Id::Id;
};
struct SpeedupId : Id<std::string> {
    using Id::Id;
};
struct ShopItemId : Id<std::string> {
    using Id::Id;
};
struct CategoryId : Id<std::string> {
    using Id::Id;
};

/// Hash for maps keyed by any identifier kind.
struct IdHash {
    using is_transparent = void;
    template <class T>
    std::size_t operator()(const Id<T>& id) const {
        return id.GetHashCode();
    }
};

}  // namespace hb

template <>
struct std::hash<hb::PlaceId> : hb::IdHash {};
template <>
struct std::hash<hb::GeneratorId> : hb::IdHash {};
template <>
struct std::hash<hb::BoostId> : hb::IdHash {};
template <>
struct std::hash<hb::SpeedupId> : hb::IdHash {};
template <>
struct std::hash<hb::ShopItemId> : hb::IdHash {};
template <>
struct std::hash<hb::CategoryId> : hb::IdHash {};
