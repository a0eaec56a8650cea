/*
 * Resolves terms through one table set shared by the whole process. SetTables and Reset change the
 * tables and the formatter's translator together, so both stay in step. Format reads its text
 * through GetValue, so an unknown key is itself the text that gets filled.
 */
#include "localization/Localization.h"

#include <utility>

#include "core/text/Formatter.h"

namespace hb {

LocalizationTables& Localization::Current() {
    static LocalizationTables tables;
    return tables;
}

std::string Localization::GetValue(std::string_view key) {
    const std::string* text = Current().Find(key);
    return text ? *text : std::string(key);
}

std::string Localization::Format(std::string_view key, std::initializer_list<std::string_view> values) {
    const std::string text = GetValue(key);
    std::string filled;
    // One pass over the text: what a value brings in is never filled again.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t close = text[at] == '{' ? text.find('}', at) : std::string::npos;
        // The distance of 2 admits a single digit: "{1}" matches, "{10}" does not. With two
        // values, "{2}" is copied unchanged.
        if (close != std::string::npos && close - at == 2 && text[at + 1] >= '0' && text[at + 1] <= '9' &&
            static_cast<std::size_t>(text[at + 1] - '0') < values.size()) {
            filled += values.begin()[text[at + 1] - '0'];
            // The loop's increment then steps past the closing brace.
            at = close;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

void Localization::SetTables(LocalizationTables tables) {
    Current() = std::move(tables);
    Formatter::SetTranslator(&Localization::GetValue);
}

const LocalizationTables& Localization::Tables() { return Current(); }

void Localization::Reset() {
    Current() = LocalizationTables();
    Formatter::SetTranslator(nullptr);
}

}  // namespace hb
