#pragma once

#include <optional>

#include "core/data/Requirement.h"

namespace hb {

/// Whether a requirement of the data is met by the current player state.
class IRequirementModule {
public:
    virtual ~IRequirementModule() = default;

    /// True for an absent requirement or an empty place; else whether that place is built.
    virtual bool IsSatisfied(const std::optional<Requirement>& requirement) const = 0;
};

}  // namespace hb
