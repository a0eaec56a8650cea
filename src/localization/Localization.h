#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/LocalizationTables.h"

namespace hb {

/// The game's one translation lookup. A static facade over the tables installed at start-up;
/// they stay for the whole run. Until tables are installed every term shows as its key.
class Localization {
public:
    /// The text of term `key` in the current language; the key itself when no table holds it.
    /// Placeholders such as "{0}" are left for the caller to fill.
    static std::string GetValue(std::string_view key);
    /// GetValue with "{0}" to "{9}" replaced by `values` in order, each placeholder wherever it
    /// stands; a placeholder without a value stays as it is.
    static std::string Format(std::string_view key, std::initializer_list<std::string_view> values);

    /// Makes `tables` the ones GetValue reads, and GetValue the formatter's translator.
    static void SetTables(LocalizationTables tables);
    static const LocalizationTables& Tables();
    /// Drops the tables and the formatter's translator, so that every term shows as its key
    /// again (tests).
    static void Reset();

private:
    static LocalizationTables& Current();
};

}  // namespace hb
