/*
 * Checks how the container resolves objects by type: instances bound directly, singletons made on
 * first request, and failures for unbound or cyclic bindings. Injection is tested on a component
 * made by hand and, through the pool factory, on pooled copies of a scene template.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/utils/DiContainer.h"
#include "engine/utils/Pool.h"
#include "engine/utils/PoolFactory.h"

namespace hb::engine {
namespace {

struct Clock {
    int now = 7;
};
// Keeps a reference, so the clock must outlive the service.
struct Service {
    explicit Service(Clock& clock) : clock(clock) {}
    Clock& clock;
};
struct Egg {};
struct Chicken {};

// A component that records which clock it was given. Cloning copies the pointer too, so a clone of
// a view not yet injected starts with null.
class ClockView : public Component, public IInjectable {
public:
    Clock* clock = nullptr;
    void Inject(DiContainer& container) override { clock = &container.Resolve<Clock>(); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ClockView>(*this); }
};

TEST(DiContainer, InstancesAndLazySingletons) {
    DiContainer container;
    Clock clock;
    container.BindInstance(clock);
    int made = 0;
    container.BindLazy<Service>([&made](DiContainer& c) {
        ++made;
        return std::make_unique<Service>(c.Resolve<Clock>());
    });
    // Binding alone must not run the factory; the first resolve below does, and the second returns
    // the same object.
    EXPECT_EQ(made, 0);
    Service& service = container.Resolve<Service>();
    EXPECT_EQ(&container.Resolve<Service>(), &service);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(&service.clock, &clock);
    // This form hands ownership over, while the clock above stays owned by the test.
    container.BindInstance(std::make_unique<Egg>());
    EXPECT_NE(container.TryResolve<Egg>(), nullptr);
}

TEST(DiContainer, UnboundAndCyclicBindingsThrow) {
    DiContainer container;
    // The same missing binding throws from `Resolve` but gives null from `TryResolve`.
    EXPECT_THROW(container.Resolve<Clock>(), std::out_of_range);
    EXPECT_EQ(container.TryResolve<Clock>(), nullptr);
    container.BindLazy<Egg>([](DiContainer& c) {
        c.Resolve<Chicken>();
        return std::make_unique<Egg>();
    });
    container.BindLazy<Chicken>([](DiContainer& c) {
        c.Resolve<Egg>();
        return std::make_unique<Chicken>();
    });
    // Resolving Egg runs its factory, which asks for Chicken, whose factory asks for Egg again
    // while it is still being made.
    EXPECT_THROW(container.Resolve<Egg>(), std::logic_error);
    EXPECT_THROW(container.Resolve<Egg>(), std::logic_error);  // still cyclic, not stuck "making"
}

TEST(DiContainer, PoolFactoryInjectsAndActivatesReusedCopies) {
    HeadlessEngine headless;
    Scene& scene = headless.engine.GetScene();
    DiContainer container;
    Clock clock;
    container.BindInstance(clock);
    SceneObject& sample = scene.CreateTemplate("View");
    // The view sits on a child, so the factory has to inject the whole copy and not just its root.
    scene.CreateUiObject("Label", &sample).AddComponent<ClockView>();
    Pool& pool = scene.CreateObject("Pool").AddComponent<Pool>();
    SceneObject& list = scene.CreateUiObject("List");
    PoolFactory factory(container, pool, sample);

    SceneObject& first = factory.Create(&list);
    EXPECT_TRUE(first.ActiveInHierarchy());
    EXPECT_EQ(first.FindChild("Label")->GetComponent<ClockView>()->clock, &clock);
    factory.Release(first);
    EXPECT_FALSE(first.ActiveSelf());
    // The released copy is handed out again instead of a new one.
    EXPECT_EQ(&factory.Create(&list), &first);
}

TEST(DiContainer, InjectsObjectsMadeOutside) {
    DiContainer container;
    Clock clock;
    container.BindInstance(clock);
    ClockView view;
    container.Inject(view);
    EXPECT_EQ(view.clock, &clock);
}

}  // namespace
}  // namespace hb::engine
