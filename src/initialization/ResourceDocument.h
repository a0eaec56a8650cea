#pragma once

#include <stdexcept>
#include <string_view>

#include "core/data/DataReader.h"
#include "initialization/ServiceHolder.h"

namespace hb {

/// Reads text resource `name` of the holder's resources as a T. Errors name the file: a
/// missing resource throws std::runtime_error, a document that does not read throws DataError
/// with the line and column or the field.
template <class T>
T ReadResourceDocument(std::string_view name) {
    const std::shared_ptr<const TextResources>& resources = ServiceHolder::Resources();
    if (!resources) {
        throw std::logic_error("No text resources: set ServiceHolder::Resources() before the start-up chain");
    }
    return DataReader::GetObject<T>(resources->Load(name), resources->FileOf(name).string());
}

}  // namespace hb
