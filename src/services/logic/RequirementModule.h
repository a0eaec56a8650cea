#pragma once

#include <memory>

#include "services/logic/ILogicService.h"
#include "services/logic/IRequirementModule.h"

namespace hb {

/// Answers requirements of the data against the bound player state.
class RequirementModule : public IRequirementModule, public ILogicService {
public:
    /// std::out_of_range when the named place is missing from the player state.
    bool IsSatisfied(const std::optional<Requirement>& requirement) const override;

    void Init(std::shared_ptr<PlayerState> state) override { _state = std::move(state); }
    void Reset() override {}

private:
    std::shared_ptr<PlayerState> _state;
};

}  // namespace hb
