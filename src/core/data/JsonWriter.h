#pragma once

#include <any>
#include <charconv>
#include <cmath>
#include <string>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/data/JsonStackAllocator.h"
#include "core/data/JsonTraits.h"

namespace hb {

/// The text JsonWriter writes into.
using JsonTextBuffer = rapidjson::GenericStringBuffer<rapidjson::UTF8<>, JsonStackAllocator>;

/// Writes values as compact JSON: records as objects with "$type" first and then their fields
/// in VisitFields order, maps as objects in map order, lists as arrays, doubles in their
/// shortest round-trip form and NaN or infinities as null, an empty optional as null.
class JsonWriter {
public:
    explicit JsonWriter(JsonTextBuffer& out) : writer_(out) {}

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            writer_.Bool(value);
        } else if constexpr (std::is_same_v<T, int>) {
            writer_.Int(value);
        } else if constexpr (std::is_same_v<T, double>) {
            WriteDouble(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            writer_.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
        } else if constexpr (json::IsOptional<T>::value) {
            WriteOptional(value);
        } else if constexpr (json::IsVector<T>::value) {
            writer_.StartArray();
            for (const auto& item : value) {
                Write(item);
            }
            writer_.EndArray();
        } else if constexpr (json::IsOrderedMap<T>::value) {
            writer_.StartObject();
            for (const auto& [key, item] : value) {
                Key(key);
                Write(item);
            }
            writer_.EndObject();
        } else if constexpr (json::IsConvertedIdWrap<T>) {
            WriteIdWrap<T>(&value);
        } else if constexpr (json::Record<T>) {
            writer_.StartObject();
            writer_.Key("$type");
            writer_.String(T::TypeName);
            // VisitFields serves reading and writing alike; this visitor only reads the fields.
            const_cast<T&>(value).VisitFields(*this);
            writer_.EndObject();
        } else {
            static_assert(json::kNoJsonForm<T>, "this type has no JSON form");
        }
    }

    /// A record field.
    template <class T>
    void operator()(const char* name, const T& member) {
        writer_.Key(name);
        Write(member);
    }
    /// A record property: written from its getter.
    template <class Getter, class Setter>
    void Property(const char* name, Getter getter, Setter) {
        writer_.Key(name);
        Write(getter());
    }

private:
    void Key(const std::string& key) {
        writer_.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
    }

    void WriteDouble(double value) {
        if (!std::isfinite(value)) {
            writer_.Null();
            return;
        }
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        writer_.RawValue(text, static_cast<std::size_t>(end - text), rapidjson::kNumberType);
    }

    template <class T>
    void WriteOptional(const std::optional<T>& value) {
        if constexpr (json::IsConvertedIdWrap<T>) {
            WriteIdWrap<T>(value ? &*value : nullptr);  // no list: an empty object
        } else if (value) {
            Write(*value);
        } else {
            writer_.Null();
        }
    }

    template <class T>
    void WriteIdWrap(const IIdWrap* value) {
        using Value = decltype(T::Wrap::Value);
        writer_.StartObject();
        for (const auto& [key, item] : IdDictionaryReader<decltype(T::Wrap::Key)>::WriteJson(value)) {
            Key(key);
            Write(std::any_cast<const Value&>(item));
        }
        writer_.EndObject();
    }

    rapidjson::Writer<JsonTextBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, JsonStackAllocator> writer_;
};

}  // namespace hb
