/*
 * Resolves a requirement by looking up its named place among the bound state's generator records.
 */
#include "services/logic/RequirementModule.h"

namespace hb {

bool RequirementModule::IsSatisfied(const std::optional<Requirement>& requirement) const {
    if (!requirement || requirement->PlaceTaken.empty()) {
        return true;
    }
    return _state->Generators.at(requirement->PlaceTaken).IsActive;
}

}  // namespace hb
