#pragma once

#include <string_view>

#include <rapidjson/document.h>

#include "core/data/JsonStackAllocator.h"

namespace hb {

/// A parsed JSON document; its values are plain rapidjson::Value.
using JsonDocument =
    rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<>, JsonStackAllocator>;

/// Parses JSON text with comments, NaN and Infinity (optionally negative; "Inf" too). Number
/// literals are converted here rather than by RapidJSON, which misreads or reads outside its
/// buffer on malformed ones: an integer keeps RapidJSON's integer kind, any other number reads
/// as the nearest double (one too close to 0 as 0), and a malformed literal or one too large for
/// a double is an error at its first character.
class JsonParser {
public:
    /// Fills `document` from `text`. Throws DataError naming `sourceName`, "line L, column C"
    /// (both from 1, columns in bytes) and the problem.
    static void Parse(std::string_view text, std::string_view sourceName, JsonDocument& document);
};

}  // namespace hb
