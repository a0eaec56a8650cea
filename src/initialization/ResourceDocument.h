#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/data/DataReader.h"
#include "initialization/ServiceHolder.h"

namespace hb {

/// The holder's text resources; throws std::logic_error when none are set.
inline const TextResources& HeldResources() {
    const std::shared_ptr<const TextResources>& resources = ServiceHolder::Resources();
    if (!resources) {
        throw std::logic_error("No text resources: set ServiceHolder::Resources() before the start-up chain");
    }
    return *resources;
}

/// The file that errors about text resource `name` name.
inline std::string ResourceFileName(std::string_view name) { return HeldResources().FileOf(name).string(); }

/// Reads text resource `name` of the holder's resources as a T. Errors name the file: a
/// missing resource throws std::runtime_error, a document that does not read throws DataError
/// with the line and column or the field.
template <class T>
T ReadResourceDocument(std::string_view name) {
    return DataReader::GetObject<T>(HeldResources().Load(name), ResourceFileName(name));
}

}  // namespace hb
