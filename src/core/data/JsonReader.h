#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "core/data/DataError.h"
#include "core/data/JsonParser.h"
#include "core/data/JsonTraits.h"

namespace hb {

/// Reads JSON into values: record members in any order, missing members keep the values the
/// target already holds (a new record's), unknown members are ignored. Errors are DataError
/// naming the source and the field path.
///
/// A null keeps a non-optional double at its new value (NaN and infinities are saved as null),
/// empties a string and clears an optional. A "$type" member may only name the record type the
/// field declares; another known record type is an error, any other name is ignored.
class JsonReader {
public:
    explicit JsonReader(std::string_view sourceName) : source_(sourceName) {}

    /// Parses `text` (see JsonParser) and reads it into `target`.
    template <class T>
    void ReadDocument(std::string_view text, T& target) {
        JsonDocument document;
        JsonParser::Parse(text, source_, document);
        Read(document, target);
    }

    template <class T>
    void Read(const rapidjson::Value& json, T& target) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.IsBool()) {
                Fail("expected true or false");
            }
            target = json.GetBool();
        } else if constexpr (std::is_same_v<T, int>) {
            target = ReadInt(json);
        } else if constexpr (std::is_same_v<T, double>) {
            if (json.IsNumber()) {
                target = json.GetDouble();
            } else if (!json.IsNull()) {
                Fail("expected a number");
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (json.IsString()) {
                target.assign(json.GetString(), json.GetStringLength());
            } else if (json.IsNull()) {
                target.clear();
            } else {
                Fail("expected a string");
            }
        } else if constexpr (json::IsOptional<T>::value) {
            if (json.IsNull()) {
                target.reset();
                return;
            }
            if (!target) {
                target.emplace();
            }
            Read(json, *target);
        } else if constexpr (json::IsVector<T>::value) {
            ReadVector(json, target);
        } else if constexpr (json::IsOrderedMap<T>::value) {
            ReadMap(json, target);
        } else if constexpr (json::IsConvertedIdWrap<T>) {
            ReadIdWrap(json, target);
        } else if constexpr (json::Record<T>) {
            ReadRecord(json, target);
        } else {
            static_assert(json::kNoJsonForm<T>, "this type has no JSON form");
        }
    }

    /// A record field: read when the member is present.
    template <class T>
    void operator()(const char* name, T& member) {
        const auto found = record_->FindMember(name);
        if (found != record_->MemberEnd()) {
            PathStep step(*this, name);
            Read(found->value, member);
        }
    }
    /// A record property: read into a copy of its value and handed to its setter.
    template <class Getter, class Setter>
    void Property(const char* name, Getter getter, Setter setter) {
        const auto found = record_->FindMember(name);
        if (found != record_->MemberEnd()) {
            PathStep step(*this, name);
            auto value = getter();
            Read(found->value, value);
            setter(value);
        }
    }

    /// Whether some record of the data model has this "$type" name.
    static bool IsKnownRecordType(std::string_view typeName);

private:
    /// Pushes one step of the field path for the lifetime of the object.
    struct PathStep {
        PathStep(JsonReader& reader, std::string_view name) : reader(reader) {
            reader.path_.push_back({name, 0});
        }
        PathStep(JsonReader& reader, std::size_t index) : reader(reader) {
            reader.path_.push_back({{}, index});
        }
        ~PathStep() { reader.path_.pop_back(); }
        JsonReader& reader;
    };
    struct Segment {
        std::string_view name;  // empty for a list index
        std::size_t index;
    };

    [[noreturn]] void Fail(const std::string& problem) const;
    std::string PathText() const;
    /// Checks a "$type" hint; `declared` is null for a map.
    void CheckTypeHint(std::string_view hint, const char* declared) const;
    int ReadInt(const rapidjson::Value& json) const;
    static const char* JsonTypeName(const rapidjson::Value& json);

    static std::string_view Name(const rapidjson::Value& key) {
        return {key.GetString(), key.GetStringLength()};
    }
    static bool IsTypeMember(const rapidjson::Value& key) { return Name(key) == "$type"; }

    template <class T>
    void ReadRecord(const rapidjson::Value& json, T& target) {
        if (!json.IsObject()) {
            Fail("expected an object");
        }
        const auto hint = json.FindMember("$type");
        if (hint != json.MemberEnd() && hint->value.IsString()) {
            CheckTypeHint(Name(hint->value), T::TypeName);
        }
        const rapidjson::Value* outer = record_;
        record_ = &json;
        target.VisitFields(*this);
        record_ = outer;
    }

    template <class T>
    void ReadVector(const rapidjson::Value& json, std::vector<T>& target) {
        if (!json.IsArray()) {
            Fail("expected an array");
        }
        std::vector<T> items(json.Size());
        for (rapidjson::SizeType i = 0; i < json.Size(); ++i) {
            PathStep step(*this, i);
            Read(json[i], items[i]);
        }
        target = std::move(items);
    }

    /// A map is replaced by the document's; an entry starts from the value the map held under
    /// its key (so a null double keeps a new record's value) or from the type's new value.
    template <class V>
    void ReadMap(const rapidjson::Value& json, OrderedMap<V>& target) {
        if (!json.IsObject()) {
            Fail("expected an object");
        }
        OrderedMap<V> entries;
        entries.reserve(json.MemberCount());
        for (const auto& member : json.GetObject()) {
            if (IsTypeMember(member.name)) {
                if (member.value.IsString()) {
                    CheckTypeHint(Name(member.value), nullptr);
                }
                continue;
            }
            std::string key(member.name.GetString(), member.name.GetStringLength());
            const auto previous = target.find(key);
            V value = previous != target.end() ? previous->second : V{};
            {
                PathStep step(*this, Name(member.name));
                Read(member.value, value);
            }
            entries.insert_or_assign(std::move(key), std::move(value));
        }
        target = std::move(entries);
    }

    template <class T>
    void ReadIdWrap(const rapidjson::Value& json, T& target) {
        using Value = decltype(T::Wrap::Value);
        if (!json.IsObject()) {
            Fail("expected an object");
        }
        OrderedMap<std::any> members;
        for (const auto& member : json.GetObject()) {
            if (IsTypeMember(member.name)) {
                continue;
            }
            Value value{};
            try {
                PathStep step(*this, Name(member.name));
                Read(member.value, value);
            } catch (const DataError& error) {
                Fail(IIdWrap::ConvertError(std::string(Name(member.name)), JsonTypeName(member.value),
                                           error.Problem()));
            }
            members.insert_or_assign(std::string(Name(member.name)), std::move(value));
        }
        target = IdDictionaryReader<decltype(T::Wrap::Key)>::template ReadJson<T>(members);
    }

    std::string source_;
    std::vector<Segment> path_;
    const rapidjson::Value* record_ = nullptr;  // the object whose fields are being read
};

}  // namespace hb
