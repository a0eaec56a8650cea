/*
 * Keeps textures and their names in two parallel vectors, where an id is the index plus one.
 * Entries are only appended, so an id keeps its meaning for the registry's lifetime.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Texture.h"

namespace hb::engine {

/// Every texture of the run, by id (ids start at 1; 0 means "no texture").
class TextureRegistry {
public:
    // The size after the push is the new id. Repeated names are accepted, and Find then returns
    // the earliest. Growth can move the textures, so pointers from Get may dangle after an Add.
    int Add(std::string name, Texture texture) {
        names_.push_back(std::move(name));
        textures_.push_back(std::move(texture));
        return static_cast<int>(textures_.size());
    }
    /// Id of the texture called `name`, or 0.
    int Find(std::string_view name) const {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (names_[i] == name) {
                return static_cast<int>(i + 1);
            }
        }
        return 0;
    }
    const Texture* Get(int id) const {
        return id >= 1 && id <= static_cast<int>(textures_.size()) ? &textures_[id - 1] : nullptr;
    }
    Texture* GetMutable(int id) {
        return id >= 1 && id <= static_cast<int>(textures_.size()) ? &textures_[id - 1] : nullptr;
    }
    const std::string& Name(int id) const { return names_.at(id - 1); }
    int Count() const { return static_cast<int>(textures_.size()); }

private:
    std::vector<std::string> names_;
    std::vector<Texture> textures_;
};

}  // namespace hb::engine
