#pragma once

#include <string>

#include <tsl/ordered_map.h>

namespace hb {

/// A map that keeps the order in which entries were added (the document order for data maps).
/// Data and save maps are keyed by the id strings of the documents.
template <class V>
using OrderedMap = tsl::ordered_map<std::string, V>;

}  // namespace hb
