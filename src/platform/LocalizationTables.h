#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace hb {

/// The translation table of one language: term -> text. A table file is
/// `<dir>/<language>.json`, one JSON object whose members are the terms and whose values are
/// their texts (comments allowed). English is the fallback language: it fills the terms another
/// language lacks, and replaces a language that has no table.
class LocalizationTables {
public:
    struct TermHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view term) const { return std::hash<std::string_view>{}(term); }
    };
    using Terms = std::unordered_map<std::string, std::string, TermHash, std::equal_to<>>;
    /// Reads an environment variable; null when unset.
    using EnvLookup = std::function<const char*(const char*)>;

    static constexpr std::string_view FallbackLanguage = "en";

    /// No terms: every lookup misses.
    LocalizationTables() = default;
    LocalizationTables(std::string language, Terms terms);

    /// The tables of `language` from `dir`, English filling its gaps. A language without a file
    /// gives English with a warning. Throws std::runtime_error naming the file and the problem
    /// when a table cannot be read, English included, and std::invalid_argument when `language`
    /// is not a lower-case 2-3 letter code.
    static LocalizationTables Load(const std::filesystem::path& dir, std::string_view language);
    /// Reads one table file as it stands. Throws std::runtime_error "<file>: <problem>"
    /// ("<file>:<line>:<column>: <problem>" for bad JSON).
    static Terms ReadFile(const std::filesystem::path& file);
    /// The language code to use: from `langFlag` (the --lang value) when not empty, otherwise
    /// from LC_ALL, LC_MESSAGES or LANG, the first one set ("de_DE.UTF-8" gives "de").
    /// "C", "POSIX", nothing set or anything that is not a 2-3 letter code gives English.
    /// `env` reads the variables (the process environment when empty).
    static std::string ChooseLanguage(std::string_view langFlag, const EnvLookup& env = {});

    const std::string& Language() const { return _language; }
    /// The text of `term`, or null when the table lacks it.
    const std::string* Find(std::string_view term) const;

private:
    std::string _language;
    Terms _terms;
};

}  // namespace hb
