#pragma once

#include <charconv>
#include <string>

namespace hb {

/// The default text form of a double in log lines and messages: the shortest form that reads
/// back to the same value ("0.5", "1e+20").
inline std::string DoubleText(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace hb
