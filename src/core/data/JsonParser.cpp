#include "core/data/JsonParser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "core/data/DataError.h"

namespace hb {
namespace {

// Numbers reach the handler as their text. Iterative: a text nested deep enough to exhaust the
// call stack is an error, not a crash.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseCommentsFlag |
                                 rapidjson::kParseNanAndInfFlag | rapidjson::kParseNumbersAsStringsFlag;

using Reader = rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, JsonStackAllocator>;

constexpr std::uint64_t kIntMagnitude = std::uint64_t{1} << 31;    // of the most negative int
constexpr std::uint64_t kInt64Magnitude = std::uint64_t{1} << 63;  // of the most negative int64

// Whether a number that from_chars found out of range is too large, rather than too close to 0:
// the decimal exponent of its first significant digit is then at least 0.
bool TooLarge(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            digits.remove_prefix(1);
        }
        constexpr long long kFar = std::numeric_limits<long long>::max() / 4;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc{}) {
            exponent = kFar;
        }
        exponent = std::min(exponent, kFar);
        if (negative) {
            exponent = -exponent;
        }
    }
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    const long long position = first < point ? static_cast<long long>(point - first) - 1
                                             : static_cast<long long>(point) - static_cast<long long>(first);
    return position + exponent >= 0;
}

/// Forwards the parse events to the document, converting number texts on the way. A refused
/// number stops the parse; Problem() says why.
class NumberConvertingHandler {
public:
    using Ch = char;

    explicit NumberConvertingHandler(JsonDocument& document) : document_(document) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool value) { return document_.Bool(value); }
    bool Int(int value) { return document_.Int(value); }
    bool Uint(unsigned value) { return document_.Uint(value); }
    bool Int64(std::int64_t value) { return document_.Int64(value); }
    bool Uint64(std::uint64_t value) { return document_.Uint64(value); }
    bool Double(double value) { return document_.Double(value); }
    bool String(const Ch* text, rapidjson::SizeType length, bool copy) {
        return document_.String(text, length, copy);
    }
    bool StartObject() { return document_.StartObject(); }
    bool Key(const Ch* text, rapidjson::SizeType length, bool copy) {
        return document_.Key(text, length, copy);
    }
    bool EndObject(rapidjson::SizeType members) { return document_.EndObject(members); }
    bool StartArray() { return document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return document_.EndArray(elements); }

    /// `text` passed RapidJSON's number grammar, which lets NaN and Infinity take a fraction and
    /// an exponent ("NaNe38", "Inf.5"); from_chars reads those only up to the letters.
    bool RawNumber(const Ch* text, rapidjson::SizeType length, bool) {
        const std::string_view number(text, length);
        const bool negative = number.front() == '-';
        const std::string_view magnitude = number.substr(negative ? 1 : 0);
        if (magnitude == "NaN") {
            return Double(std::numeric_limits<double>::quiet_NaN());  // a minus sign is dropped
        }
        if (number.find_first_of(".eE") == std::string_view::npos && ReadInteger(magnitude, negative)) {
            return true;
        }
        double value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc::result_out_of_range) {
            if (TooLarge(magnitude)) {
                return Refuse(rapidjson::GetParseError_En(rapidjson::kParseErrorNumberTooBig));
            }
            return Double(negative ? -0.0 : 0.0);
        }
        if (error != std::errc{} || end != number.data() + number.size()) {
            return Refuse("malformed number \"" + std::string(number) + "\"");
        }
        return Double(value);
    }

    const std::string& Problem() const { return problem_; }

private:
    /// An integer in the kind RapidJSON gives it; false when its magnitude needs a double.
    bool ReadInteger(std::string_view digits, bool negative) {
        std::uint64_t magnitude = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
        if (error != std::errc{} || end != digits.data() + digits.size()) {
            return false;
        }
        if (!negative) {
            return magnitude <= std::numeric_limits<unsigned>::max() ? Uint(static_cast<unsigned>(magnitude))
                                                                     : Uint64(magnitude);
        }
        if (magnitude <= kIntMagnitude) {
            return Int(static_cast<int>(-static_cast<std::int64_t>(magnitude)));
        }
        if (magnitude <= kInt64Magnitude) {
            return Int64(static_cast<std::int64_t>(~magnitude + 1));
        }
        return false;
    }

    bool Refuse(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

    JsonDocument& document_;
    std::string problem_;
};

std::string Position(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const std::size_t line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column =
        lineStart == std::string_view::npos ? before.size() + 1 : before.size() - lineStart;
    std::string where = "line ";
    where += std::to_string(line);
    where += ", column ";
    where += std::to_string(column);
    return where;
}

}  // namespace

void JsonParser::Parse(std::string_view text, std::string_view sourceName, JsonDocument& document) {
    rapidjson::MemoryStream memory(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(memory);  // skips a BOM
    NumberConvertingHandler handler(document);
    Reader reader;
    rapidjson::ParseResult result;
    const auto parse = [&](JsonDocument&) {
        result = reader.Parse<kParseFlags>(stream, handler);
        return !result.IsError();
    };
    document.Populate(parse);
    if (!result.IsError()) {
        return;
    }
    std::string problem =
        handler.Problem().empty() ? rapidjson::GetParseError_En(result.Code()) : handler.Problem();
    throw DataError(std::string(sourceName), Position(text, result.Offset()), std::move(problem));
}

}  // namespace hb
