#pragma once

#include <map>
#include <string>
#include <variant>

namespace hb {

/// A parameter value of an analytics event: a number or a text.
using AnalyticsValue = std::variant<int, std::string>;
/// Parameter name -> value of one analytics event.
using AnalyticsParams = std::map<std::string, AnalyticsValue>;
/// The attribution SDK's parameters, all texts.
using AnalyticsStrings = std::map<std::string, std::string>;

}  // namespace hb
