/*
 * Resolves a type to its bound instance, running the maker on first use and keeping the result.
 * Makers receive the container and may resolve further types, so ResolveRaw can re-enter itself;
 * the `making` flag turns a cycle into an exception.
 */
#include "engine/utils/DiContainer.h"

#include <vector>

#include "engine/core/SceneObject.h"

namespace hb::engine {

void* DiContainer::ResolveRaw(std::type_index type) {
    const auto found = bindings_.find(type);
    if (found == bindings_.end()) {
        throw std::out_of_range(std::string("No binding for ") + type.name());
    }
    if (found->second.instance != nullptr) {
        return found->second.instance;
    }
    if (found->second.making) {
        throw std::logic_error(std::string("Cyclic dependency while making ") + type.name());
    }
    found->second.making = true;
    std::shared_ptr<void> made;
    try {
        made = found->second.make(*this);
    } catch (...) {
        // Clearing the flag lets a later Resolve try again instead of reporting a cycle. The entry
        // is looked up anew because added bindings can invalidate `found`.
        bindings_.at(type).making = false;
        throw;
    }
    Binding& binding = bindings_.at(type);  // the maker may have added bindings
    binding.making = false;
    if (made == nullptr) {
        throw std::logic_error(std::string("The maker of ") + type.name() + " made nothing");
    }
    binding.owned = std::move(made);
    binding.instance = binding.owned.get();
    return binding.instance;
}

void DiContainer::InjectInto(SceneObject& root) {
    for (IInjectable* injectable : root.GetComponentsInChildren<IInjectable>(true)) {
        injectable->Inject(*this);
    }
}

}  // namespace hb::engine
