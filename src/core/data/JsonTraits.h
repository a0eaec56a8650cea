#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "core/data/OrderedMap.h"
#include "core/ids/Id.h"
#include "core/ids/IdDictionaryReader.h"

namespace hb::json {

/// A record: names its "$type" and lists its fields with VisitFields.
template <class T>
concept Record = requires {
    { T::TypeName } -> std::convertible_to<const char*>;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOrderedMap : std::false_type {};
template <class V>
struct IsOrderedMap<OrderedMap<V>> : std::true_type {};

/// Id-keyed lists have a JSON form only for the id kinds the converter is registered for.
template <class T>
constexpr bool IsConvertedIdWrap =
    IdDictionaryReader<PlaceId>::CanConvert<T>() || IdDictionaryReader<GeneratorId>::CanConvert<T>() ||
    IdDictionaryReader<BoostId>::CanConvert<T>() || IdDictionaryReader<SpeedupId>::CanConvert<T>();

template <class T>
constexpr bool kNoJsonForm = false;

}  // namespace hb::json
