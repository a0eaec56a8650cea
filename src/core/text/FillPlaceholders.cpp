/*
 * Copies the pattern in one left-to-right pass, so braces inside an inserted argument are not
 * expanded again.
 */
#include "core/text/FillPlaceholders.h"

namespace hb {

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // The bound keeps both look-aheads inside the pattern; "{12}" stays as text.
        const bool placeholder = at + 2 < pattern.size() && pattern[at] == '{' && pattern[at + 2] == '}' &&
                                 pattern[at + 1] >= '0' && pattern[at + 1] <= '9';
        const std::size_t index = placeholder ? static_cast<std::size_t>(pattern[at + 1] - '0') : 0;
        if (placeholder && index < args.size()) {
            filled += *(args.begin() + index);
            // The loop's own step adds the third character.
            at += 2;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

}  // namespace hb
