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
