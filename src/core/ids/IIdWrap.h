#pragma once

#include <any>
#include <string>
#include <typeinfo>

#include "core/data/OrderedMap.h"

namespace hb {

/// An id-keyed list as the JSON converter sees it: a map from id strings to values.
class IIdWrap {
public:
    virtual ~IIdWrap() = default;

    /// One member per entry, in list order. Throws std::invalid_argument on a repeated id.
    virtual OrderedMap<std::any> Convert() const = 0;
    /// Replaces the entries with one per member, in member order.
    virtual void From(const OrderedMap<std::any>& map) = 0;

    /// The message of a member whose value could not be taken as the entry type.
    static std::string ConvertError(const std::string& memberName, const std::string& actualType,
                                    const std::string& reason);
    /// Readable name of a type, for that message.
    static std::string TypeName(const std::type_info& type);
};

}  // namespace hb
