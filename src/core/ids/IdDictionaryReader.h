#pragma once

#include <any>

#include "core/ids/IIdWrap.h"
#include "core/ids/IdWrap.h"

namespace hb {

/// JSON converter of id-keyed lists whose ids are of kind T. DataReader registers it for
/// PlaceId, GeneratorId, BoostId and SpeedupId.
template <class T>
class IdDictionaryReader {
public:
    /// True for IdWrap<T, any value type>.
    template <class U>
    static constexpr bool CanConvert() {
        if constexpr (IsIdWrap<U>::value) {
            return std::is_same_v<decltype(U::Wrap::Key), T>;
        } else {
            return false;
        }
    }

    /// The list's members; an empty map for no list.
    static OrderedMap<std::any> WriteJson(const IIdWrap* value) {
        return value ? value->Convert() : OrderedMap<std::any>{};
    }

    template <class U>
    requires(CanConvert<U>()) static U ReadJson(const OrderedMap<std::any>& value) {
        U list;
        list.From(value);
        return list;
    }
};

}  // namespace hb
