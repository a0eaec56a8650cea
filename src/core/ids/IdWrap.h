#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ids/IIdWrap.h"

namespace hb {

/// An ordered list of (id, value) entries; lookups scan it in order and the first match wins.
/// Its JSON form is an object keyed by the id strings (IdDictionaryReader).
template <class T1, class T2>
class IdWrap : public IIdWrap {
public:
    struct Wrap {
        T1 Key;
        T2 Value;
    };

    std::vector<Wrap> Data;

    /// The value of the first entry with that id; the value type's empty value when none.
    T2 Get(const T1& id) const {
        const Wrap* found = Find(id);
        return found ? found->Value : T2{};
    }
    /// Sets the first entry with that id, appending one when there is none.
    void Set(const T1& id, T2 value) {
        Wrap* found = Find(id);
        if (!found) {
            found = &Data.emplace_back(Wrap{id, T2{}});
        }
        found->Value = std::move(value);
    }
    bool TryGetValue(const T1& key, T2& value) const {
        value = T2{};
        const Wrap* found = Find(key);
        if (found) {
            value = found->Value;
        }
        return found != nullptr;
    }

    OrderedMap<std::any> Convert() const override {
        OrderedMap<std::any> map;
        for (const Wrap& entry : Data) {
            if (!map.emplace(entry.Key.ToString(), entry.Value).second) {
                throw std::invalid_argument("An id-keyed list holds the id " + entry.Key.ToString() +
                                            " twice");
            }
        }
        return map;
    }
    void From(const OrderedMap<std::any>& map) override {
        std::vector<Wrap> entries;
        entries.reserve(map.size());
        for (const auto& member : map) {
            entries.push_back(FromKVPair(member));
        }
        Data = std::move(entries);
    }

    /// Throws std::invalid_argument ("Failed to convert ...") when the value is not a T2.
    static Wrap FromKVPair(const std::pair<std::string, std::any>& member) {
        T1 key;
        key.SetValue(member.first);
        try {
            return Wrap{std::move(key), std::any_cast<T2>(member.second)};
        } catch (const std::bad_any_cast& error) {
            throw std::invalid_argument(
                ConvertError(member.first, TypeName(member.second.type()), error.what()));
        }
    }

private:
    const Wrap* Find(const T1& id) const {
        for (const Wrap& entry : Data) {
            if (entry.Key.ToString() == id.ToString()) {
                return &entry;
            }
        }
        return nullptr;
    }
    Wrap* Find(const T1& id) { return const_cast<Wrap*>(std::as_const(*this).Find(id)); }
};

template <class T>
struct IsIdWrap : std::false_type {};
template <class T1, class T2>
struct IsIdWrap<IdWrap<T1, T2>> : std::true_type {};

}  // namespace hb
