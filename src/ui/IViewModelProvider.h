#pragma once

#include <typeindex>

#include "ui/IViewModel.h"

namespace hb {

/// Hands a screen its model by the model's type.
class IViewModelProvider {
public:
    virtual ~IViewModelProvider() = default;

    /// The first registered model whose run-time type is exactly T (a model of a type derived
    /// from T does not match); nullptr when there is none.
    template <class T>
    T* Get() const {
        return static_cast<T*>(FindModel(typeid(T)));
    }

protected:
    /// The first registered model of exactly `type`, or nullptr.
    virtual IViewModel* FindModel(std::type_index type) const = 0;
};

}  // namespace hb
