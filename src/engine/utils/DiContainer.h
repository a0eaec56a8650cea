#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace hb::engine {

class DiContainer;
class SceneObject;

/// An object that takes its collaborators from a container after it was made (components
/// built by the scene, pooled copies).
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(DiContainer& container) = 0;
};

/// A small dependency-injection container, keyed by type. Bindings:
/// - BindInstance(T&): a single instance owned elsewhere;
/// - BindInstance(unique_ptr<T>): a single instance the container owns;
/// - BindLazy<T>(make): a singleton made on first Resolve, then kept.
/// Resolve throws std::out_of_range for an unbound type and std::logic_error for a lazy
/// singleton that needs itself while it is being made.
class DiContainer {
public:
    template <class T>
    using Maker = std::function<std::unique_ptr<T>(DiContainer&)>;

    DiContainer() = default;
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    template <class T>
    void BindInstance(T& instance) {
        bindings_[typeid(T)] = Binding{&instance, nullptr, nullptr, false};
    }
    template <class T>
    void BindInstance(std::unique_ptr<T> instance) {
        T* raw = instance.get();
        bindings_[typeid(T)] = Binding{raw, std::shared_ptr<void>(std::move(instance)), nullptr, false};
    }
    template <class T>
    void BindLazy(Maker<T> make) {
        bindings_[typeid(T)] = Binding{nullptr, nullptr,
                                       [make = std::move(make)](DiContainer& container) {
                                           return std::shared_ptr<void>(make(container));
                                       },
                                       false};
    }

    template <class T>
    bool IsBound() const {
        return bindings_.contains(typeid(T));
    }
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveRaw(typeid(T)));
    }
    /// nullptr when T is not bound.
    template <class T>
    T* TryResolve() {
        return IsBound<T>() ? &Resolve<T>() : nullptr;
    }

    /// Injects an object made outside the container.
    void Inject(IInjectable& object) { object.Inject(*this); }
    /// Injects every IInjectable component on `root` and below it, inactive ones included.
    void InjectInto(SceneObject& root);

private:
    struct Binding {
        void* instance = nullptr;
        std::shared_ptr<void> owned;
        std::function<std::shared_ptr<void>(DiContainer&)> make;
        bool making = false;
    };

    void* ResolveRaw(std::type_index type);

    std::unordered_map<std::type_index, Binding> bindings_;
};

}  // namespace hb::engine
