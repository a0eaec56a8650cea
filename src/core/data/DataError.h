#pragma once

#include <stdexcept>
#include <string>

namespace hb {

/// A document that cannot be read: says which document, where (line and column, or the field
/// path) and what is wrong, e.g. "Balance.json, Places.place3.Price: expected a number".
class DataError : public std::runtime_error {
public:
    DataError(std::string source, std::string where, std::string problem)
        : std::runtime_error(Compose(source, where, problem)),
          source_(std::move(source)),
          where_(std::move(where)),
          problem_(std::move(problem)) {}

    const std::string& Source() const { return source_; }
    /// "line L, column C" for text that does not parse; the field path otherwise (empty: the root).
    const std::string& Where() const { return where_; }
    const std::string& Problem() const { return problem_; }

private:
    static std::string Compose(const std::string& source, const std::string& where,
                               const std::string& problem) {
        return where.empty() ? source + ": " + problem : source + ", " + where + ": " + problem;
    }

    std::string source_;
    std::string where_;
    std::string problem_;
};

}  // namespace hb
