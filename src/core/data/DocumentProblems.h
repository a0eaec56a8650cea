#pragma once

#include <string>
#include <vector>

namespace hb {

/// One part of a document that does not hold: where (the field path) and what is wrong.
struct DocumentProblem {
    std::string where;
    std::string problem;

    bool operator==(const DocumentProblem&) const = default;
};

/// The problems found in one document, collected so that a check reports all of them at once.
class DocumentProblems {
public:
    void Add(std::string where, std::string problem);

    const std::vector<DocumentProblem>& List() const { return _problems; }

    /// Throws one DataError naming `sourceName` and every problem; returns when there is none.
    /// One problem reads "FILE, WHERE: PROBLEM"; more read "FILE: N problems:" and a line each.
    void ThrowIfAny(const std::string& sourceName) const;

    /// `id` in double quotes, as problems name ids.
    static std::string Quoted(const std::string& id) { return "\"" + id + "\""; }

private:
    std::vector<DocumentProblem> _problems;
};

}  // namespace hb
