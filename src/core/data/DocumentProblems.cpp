/*
 * Gathers problems in the order they are added and turns them into a single DataError on request.
 */
#include "core/data/DocumentProblems.h"

#include <utility>

#include "core/data/DataError.h"

namespace hb {

void DocumentProblems::Add(std::string where, std::string problem) {
    _problems.push_back({std::move(where), std::move(problem)});
}

void DocumentProblems::ThrowIfAny(const std::string& sourceName) const {
    if (_problems.empty()) {
        return;
    }
    if (_problems.size() == 1) {
        throw DataError(sourceName, _problems.front().where, _problems.front().problem);
    }
    // Two problems in a.json read "a.json: 2 problems:", then one indented "WHERE: PROBLEM" line
    // for each.
    std::string list = std::to_string(_problems.size()) + " problems:";
    for (const DocumentProblem& each : _problems) {
        list += "\n  ";
        list += each.where;
        list += ": ";
        list += each.problem;
    }
    // With an empty place, DataError puts the list straight after the source name.
    throw DataError(sourceName, "", std::move(list));
}

}  // namespace hb
