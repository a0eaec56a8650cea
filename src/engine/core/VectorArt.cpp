/*
 * Keeps one document per name in a vector that both methods search linearly by exact match.
 */
#include "engine/core/VectorArt.h"

#include <algorithm>

namespace hb::engine {

void VectorArt::Add(std::string name, std::string svgText) {
    auto found = std::find_if(documents_.begin(), documents_.end(),
                              [&](const Document& document) { return document.name == name; });
    if (found != documents_.end()) {
        // Only the text is replaced, so a pointer from an earlier Find stays valid and sees the
        // new text.
        found->text = std::move(svgText);
        return;
    }
    documents_.push_back({std::move(name), std::move(svgText)});
}

const std::string* VectorArt::Find(std::string_view name) const {
    auto found = std::find_if(documents_.begin(), documents_.end(),
                              [&](const Document& document) { return document.name == name; });
    return found == documents_.end() ? nullptr : &found->text;
}

}  // namespace hb::engine
