#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace hb {

/// `pattern` with every "{0}" to "{9}" replaced by the argument of that index; a placeholder
/// without an argument stays as written. "{0}/{1} left today" with {"2", "3"} gives
/// "2/3 left today".
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace hb
