/*
 * Does the reader's work that is the same for every target type: error reporting, "$type" checks,
 * integer conversion and type names for messages. The header's templates call it while walking a
 * document and push and pop path_ as they go. Both the hint check and the integer conversion
 * report through Fail, which names whatever path is current at that moment.
 */
#include "core/data/JsonReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/data/BalanceData.h"
#include "core/data/PlayerState.h"
#include "core/data/ShopData.h"

namespace hb {
namespace {

// A record type missing here is still accepted in its own field, but its hint in another record's
// field is ignored instead of rejected.
constexpr std::array kRecordTypes{
    PlayerState::TypeName,      CurrencyData::TypeName,       GeneratorData::TypeName,
    SettingsData::TypeName,     BalanceData::TypeName,        PlaceBalanceData::TypeName,
    BoostBalanceData::TypeName, SpeedupBalanceData::TypeName, CommonBalanceData::TypeName,
    AdsBalance::TypeName,       TutorialStep::TypeName,       Trigger::TypeName,
    Requirement::TypeName,      Currency::TypeName,           ShopData::TypeName,
    CategoryData::TypeName,     ShopCategoryItem::TypeName,   Reward::TypeName,
};

}  // namespace

bool JsonReader::IsKnownRecordType(std::string_view typeName) {
    return std::find(kRecordTypes.begin(), kRecordTypes.end(), typeName) != kRecordTypes.end();
}

void JsonReader::Fail(const std::string& problem) const { throw DataError(source_, PathText(), problem); }

// An index joins its name without a dot: steps Places, 2, Name give "Places[2].Name". At the
// document root the text is empty.
std::string JsonReader::PathText() const {
    std::string text;
    for (const Segment& segment : path_) {
        if (segment.name.empty()) {
            text += '[';
            text += std::to_string(segment.index);
            text += ']';
        } else {
            if (!text.empty()) {
                text += '.';
            }
            text += segment.name;
        }
    }
    return text;
}

void JsonReader::CheckTypeHint(std::string_view hint, const char* declared) const {
    if (declared && hint == declared) {
        return;
    }
    if (IsKnownRecordType(hint)) {
        std::string problem = "\"$type\" names ";
        problem += hint;
        problem += ", but the field holds ";
        problem += declared ? declared : "a map";
        Fail(problem);
    }
}

int JsonReader::ReadInt(const rapidjson::Value& json) const {
    if (json.IsInt()) {
        return json.GetInt();
    }
    // Doubles with a whole value are accepted: 1e3 gives 1000, while 2.5 fails, as does NaN, which
    // never equals itself. The range test must precede the cast, which is undefined for values
    // outside int.
    if (json.IsDouble()) {
        const double value = json.GetDouble();
        if (value == std::trunc(value) && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    }
    Fail("expected an integer");
}

const char* JsonReader::JsonTypeName(const rapidjson::Value& json) {
    switch (json.GetType()) {
        case rapidjson::kNullType:
            return "Null";
        case rapidjson::kFalseType:
        case rapidjson::kTrueType:
            return "Boolean";
        case rapidjson::kObjectType:
            return "Object";
        case rapidjson::kArrayType:
            return "Array";
        case rapidjson::kStringType:
            return "String";
        case rapidjson::kNumberType:
            return "Number";
    }
    return "Unknown";
}

}  // namespace hb
