/*
 * Turns a locale text into a language code and a code into a table of terms. ChooseLanguage picks
 * the code, Load reads the English table and then the chosen one, and Find looks terms up in the
 * merged result. LanguageCode serves both steps: it extracts the code in the first and checks it
 * in the second. Tables do not change after loading, so a pointer from Find holds as long as its
 * table is neither destroyed nor assigned to.
 */
#include "platform/LocalizationTables.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "core/log/Logger.h"

namespace hb {
namespace {

std::runtime_error TableError(const std::filesystem::path& file, const std::string& problem) {
    return std::runtime_error(file.string() + ": " + problem);
}

/// "1:5" for the character at `offset` of `text`.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n');
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    return std::to_string(line) + ":" + std::to_string(column);
}

/// "de" from "de", "de_DE.UTF-8", "DE-at" or "de@euro"; empty when no 2-3 letter code leads.
std::string LanguageCode(std::string_view locale) {
    // Without a separator the whole text is the code. "C" is too short and "english" too long, so
    // both give an empty result.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    const bool letters = std::all_of(code.begin(), code.end(),
                                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    if (!letters || code.size() < 2 || code.size() > 3) {
        return {};
    }
    std::string lower(code);
    // Setting bit 0x20 lowers an ASCII letter ('D' 0x44 becomes 'd' 0x64); this relies on the
    // letter check above.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(c | 0x20); });
    return lower;
}

}  // namespace

LocalizationTables::LocalizationTables(std::string language, Terms terms)
    : _language(std::move(language)), _terms(std::move(terms)) {}

LocalizationTables LocalizationTables::Load(const std::filesystem::path& dir, std::string_view language) {
    // A code must come back unchanged, which turns away "DE", "de_DE" and path parts such as
    // "../de".
    if (LanguageCode(language) != language) {  // the code becomes a file name
        throw std::invalid_argument("\"" + std::string(language) + "\" is not a language code");
    }
    const std::string fallback(FallbackLanguage);
    // English is read before the other table is looked for, so a broken English table fails the
    // load for the other languages too.
    Terms terms = ReadFile(dir / (fallback + ".json"));
    if (language == FallbackLanguage) {
        return LocalizationTables(fallback, std::move(terms));
    }
    const std::filesystem::path file = dir / (std::string(language) + ".json");
    if (!std::filesystem::exists(file)) {
        Logger::Warning("[Localization] no table for language \"" + std::string(language) + "\" (" +
                        file.string() + "); using English");
        return LocalizationTables(fallback, std::move(terms));
    }
    // With "play" and "quit" in English and just "play" here, the result has the translated "play"
    // and the English "quit".
    Terms translated = ReadFile(file);
    translated.merge(terms);  // keeps the translated text where both have a term
    return LocalizationTables(std::string(language), std::move(translated));
}

LocalizationTables::Terms LocalizationTables::ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk, so the parser's error offset points at the
    // right place.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw TableError(file, "cannot open the file");
    }
    std::ostringstream content;
    content << stream.rdbuf();
    const std::string text = content.str();

    rapidjson::Document document;
    document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseValidateEncodingFlag>(text.c_str(),
                                                                                          text.size());
    if (document.HasParseError()) {
        throw std::runtime_error(file.string() + ":" + LineAndColumn(text, document.GetErrorOffset()) + ": " +
                                 rapidjson::GetParseError_En(document.GetParseError()));
    }
    if (!document.IsObject()) {
        throw TableError(file, "the table is not a JSON object of terms");
    }
    Terms terms;
    for (const auto& member : document.GetObject()) {
        const std::string term(member.name.GetString(), member.name.GetStringLength());
        if (!member.value.IsString()) {
            throw TableError(file, "the text of term \"" + term + "\" is not a string");
        }
        // A term that occurs twice keeps its first text, since emplace does not overwrite. The
        // explicit lengths keep texts with an embedded null character whole.
        terms.emplace(term, std::string(member.value.GetString(), member.value.GetStringLength()));
    }
    return terms;
}

std::string LocalizationTables::ChooseLanguage(std::string_view langFlag, const EnvLookup& env) {
    std::string_view locale = langFlag;
    // A variable that is set but empty counts as unset and the search goes on: LC_ALL="" with
    // LANG="de_DE" gives "de". LC_ALL="C" ends the search, even when LANG names a language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!locale.empty()) {
            break;
        }
        const char* value = env ? env(name) : std::getenv(name);
        locale = value ? value : "";
    }
    std::string code = LanguageCode(locale);
    if (code.empty()) {
        // The encoding is cut off first, so "C.UTF-8" also gives English without a warning.
        const std::string_view plain = locale.substr(0, locale.find('.'));
        if (!locale.empty() && plain != "C" && plain != "POSIX") {
            Logger::Warning("[Localization] \"" + std::string(locale) +
                            "\" names no language; using English");
        }
        return std::string(FallbackLanguage);
    }
    return code;
}

const std::string* LocalizationTables::Find(std::string_view term) const {
    const auto found = _terms.find(term);
    return found == _terms.end() ? nullptr : &found->second;
}

}  // namespace hb
