#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hb::engine {

/// SVG documents by name (the file name under assets/art without ".svg"), for shapes of kind
/// Svg. The app fills it at start; backends that rasterise read it.
class VectorArt {
public:
    /// Adds or replaces the document called `name`.
    void Add(std::string name, std::string svgText);
    /// The document's text, or nullptr when none is called `name`.
    const std::string* Find(std::string_view name) const;
    std::size_t Count() const { return documents_.size(); }

private:
    struct Document {
        std::string name;
        std::string text;
    };
    std::vector<Document> documents_;
};

}  // namespace hb::engine
