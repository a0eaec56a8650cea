/*
 * Checks the scene tree: cloning, lookup, parenting, destruction, activity and draw order. The
 * tests build small trees in a headless engine, mostly with Marker components that hold
 * references, count their awakenings and draw one coloured quad. Destroying an object hides it
 * from lookups at once, but its memory lasts until the end of the frame, and several tests work
 * inside that gap.
 */
#include <gtest/gtest.h>

#include "engine/core/CloneMap.h"
#include "engine/core/Cloneable.h"
#include "engine/core/DrawContext.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessEngine.h"

namespace hb::engine {
namespace {

/// Points at another object of its subtree and draws a quad of its colour.
class Marker : public Cloneable<Marker> {
public:
    ObjectRef target;
    ComponentRef<Marker> peer;
    Color color;
    float groupAlpha = 1;
    int awakes = 0;

    // A copied reference still points at the original's subtree until it is remapped; one that
    // leads outside the subtree stays as it is. A new reference field needs its own line here, or
    // copies would share the original's target.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(target);
        map.Remap(peer);
    }
    // The scene multiplies this into the alpha of the object and of those below it.
    float GroupAlpha() const override { return groupAlpha; }

protected:
    void Awake() override { ++awakes; }
    void Draw(DrawContext& context) override { context.AddQuad({0, 0, 1, 1}, color); }
};

// Derives straight from Component, without the copying that Cloneable supplies, so cloning an
// object that carries it throws.
class NotCopyable : public Component {};

/// Takes its base's Clone, which would copy only the Marker part.
class SlicedMarker : public Marker {};

class SceneObjectTest : public testing::Test {
protected:
    Scene& scene() { return headless.engine.GetScene(); }
    HeadlessEngine headless;
};

TEST_F(SceneObjectTest, CloneObjectCopiesATemplateAndRemapsInnerReferences) {
    SceneObject& card = scene().CreateTemplate("Card");
    SceneObject& title = scene().CreateUiObject("Title", &card);
    SceneObject& outside = scene().CreateObject("Outside");
    Marker& inner = card.AddComponent<Marker>();
    inner.target = &title;
    Marker& toOutside = title.AddComponent<Marker>();
    // The four references cover both directions: the card points in by `target` and out by `peer`,
    // the title out by `target` and in by `peer`. After cloning, the two inner ones have to lead
    // to the copies and the two outer ones to the same objects as before.
    toOutside.target = &outside;
    toOutside.peer = &inner;
    Marker& outsideMarker = outside.AddComponent<Marker>();
    inner.peer = &outsideMarker;
    EXPECT_FALSE(card.ActiveInHierarchy());
    EXPECT_EQ(inner.awakes, 0);

    SceneObject& copy = scene().CloneObject(card);
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_EQ(copy.Name(), "Card");
    Marker* copied = copy.GetComponent<Marker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->target.Get(), copy.FindChild("Title"));
    EXPECT_EQ(copied->peer.Get(), &outsideMarker);
    const Marker* copiedTitle = copy.FindChild("Title")->GetComponent<Marker>();
    EXPECT_EQ(copiedTitle->target.Get(), &outside);
    EXPECT_EQ(copiedTitle->peer.Get(), copied);
    // The template is inactive, so its marker was not awakened and the copy starts from 0; the
    // active copy then wakes once.
    EXPECT_EQ(copied->awakes, 1);
}

TEST_F(SceneObjectTest, CloneObjectFailsWholeWhenAComponentCannotBeCopied) {
    SceneObject& original = scene().CreateObject("Original");
    SceneObject& child = scene().CreateObject("Child", &original);
    child.AddComponent<NotCopyable>();
    const std::size_t roots = scene().RootCount();
    EXPECT_THROW(scene().CloneObject(original), std::runtime_error);
    // The child fails after its parent was asked to clone, so an unchanged root count shows that
    // no half-made copy stays in the scene.
    EXPECT_EQ(scene().RootCount(), roots);

    child.Destroy();
    scene().CreateObject("Sliced", &original).AddComponent<SlicedMarker>();
    EXPECT_THROW(scene().CloneObject(original), std::runtime_error);
    EXPECT_EQ(scene().RootCount(), roots);
}

TEST_F(SceneObjectTest, HierarchyPathsParentsAndSiblings) {
    SceneObject& canvas = scene().CreateUiObject("Canvas");
    SceneObject& shop = scene().CreateUiObject("Shop", &canvas);
    SceneObject& title = scene().CreateUiObject("Title", &shop);
    SceneObject& other = scene().CreateUiObject("Other", &canvas);
    EXPECT_EQ(scene().Find("Canvas/Shop/Title"), &title);
    EXPECT_EQ(canvas.FindDescendant("Title"), &title);
    EXPECT_EQ(scene().Find("Canvas/Nope"), nullptr);
    // Moving an object below its own descendant, or below itself, would close a loop in the tree,
    // so both are refused.
    EXPECT_THROW(shop.SetParent(&title), std::invalid_argument);
    EXPECT_THROW(shop.SetParent(&shop), std::invalid_argument);
    other.SetAsFirstSibling();
    EXPECT_EQ(other.SiblingIndex(), 0);
    EXPECT_EQ(shop.SiblingIndex(), 1);
    title.SetParent(&other);
    EXPECT_EQ(scene().Find("Canvas/Other/Title"), &title);
    title.Destroy();
    EXPECT_EQ(scene().Find("Canvas/Other/Title"), nullptr);  // gone at once, freed later
}

TEST_F(SceneObjectTest, FindComponentSeesInterfacesOnInactiveObjectsAndSkipsDestroyedOnes) {
    class Greeter {
    public:
        virtual ~Greeter() = default;
    };
    class GreetingMarker : public Marker, public Greeter {};
    EXPECT_EQ(scene().FindComponent<Greeter>(), nullptr);
    SceneObject& first = scene().CreateObject("First");
    GreetingMarker& gone = first.AddComponent<GreetingMarker>();
    SceneObject& hidden = scene().CreateObject("Hidden", &scene().CreateObject("Second"));
    GreetingMarker& kept = hidden.AddComponent<GreetingMarker>();
    hidden.SetActive(false);
    // Greeter is not a component type, so the search has to match on the interface of the concrete
    // object. First comes before Second in the scene, so its component is the one returned.
    EXPECT_EQ(scene().FindComponent<Greeter>(), &gone);
    first.Destroy();
    // No frame has run since Destroy, so the object still exists and the search itself has to pass
    // over it. The remaining match sits on an inactive object.
    EXPECT_EQ(scene().FindComponent<Greeter>(), &kept);
    EXPECT_EQ(scene().FindComponent<Marker>(), &kept);
}

TEST_F(SceneObjectTest, ObjectsPutUnderADestroyedParentGoWithIt) {
    SceneObject& list = scene().CreateUiObject("List");
    SceneObject& moved = scene().CreateUiObject("Moved");
    list.Destroy();
    // The destroyed list is still valid memory here because no frame has ended yet. Whatever is
    // put below it is destroyed too, otherwise it would hang under a parent about to be freed.
    ObjectRef made = scene().CreateUiObject("Made", &list);
    moved.SetParent(&list);
    EXPECT_TRUE(moved.IsDestroyed());
    EXPECT_FALSE(made);
    headless.Step(0.02);
    EXPECT_EQ(scene().RootCount(), 0U);
}

TEST_F(SceneObjectTest, SetParentKeepsWorldPositionWhenAsked) {
    SceneObject& parent = scene().CreateObject("Parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 1});
    SceneObject& child = scene().CreateObject("Child");
    child.SetLocalPosition({4, 6, 1});
    child.SetParent(&parent, true);
    EXPECT_EQ(child.Position(), (Vec3{4, 6, 1}));
    // The parent's offset is taken off and then its scale divided out: (4 - 10) / 2 = -3 and 6 / 2
    // = 3. Detaching below without the flag keeps these local numbers, so they become the world
    // position.
    EXPECT_EQ(child.LocalPosition(), (Vec3{-3, 3, 1}));
    child.SetParent(nullptr);
    EXPECT_EQ(child.Position(), (Vec3{-3, 3, 1}));
}

TEST_F(SceneObjectTest, ActivityFollowsTheHierarchy) {
    SceneObject& root = scene().CreateObject("Root");
    SceneObject& child = scene().CreateObject("Child", &root);
    Marker& marker = child.AddComponent<Marker>();
    root.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(marker.IsActiveAndEnabled());
    root.SetActive(true);
    EXPECT_TRUE(marker.IsActiveAndEnabled());
    // Awake ran when the marker was added to an active object; switching the root off and on does
    // not run it again.
    EXPECT_EQ(marker.awakes, 1);
}

TEST_F(SceneObjectTest, DrawingFollowsLayersOrdersHierarchyAndGroupAlpha) {
    const auto add = [&](const char* name, SceneObject* parent, float red) -> Marker& {
        Marker& marker = scene().CreateUiObject(name, parent).AddComponent<Marker>();
        // The red value serves as the quad's identity when the vertices are read back.
        marker.color = {red, 0, 0, 1};
        return marker;
    };
    Marker& back = add("Back", nullptr, 0.1f);
    back.groupAlpha = 0.5f;
    add("BackChild", &back.Object(), 0.2f);
    add("Top", nullptr, 0.3f).Object().SetSorting(SortingLayer::UI, 5);
    Marker& character = add("Character", nullptr, 0.4f);
    character.Object().SetSorting(SortingLayer::Character);
    scene().CreateUiObject("Hidden").AddComponent<Marker>().Object().SetActive(false);
    headless.Step(0.02);
    const DrawList& frame = headless.renderer.LastFrame();
    ASSERT_EQ(frame.commands.size(), 1U);  // one texture, no clip: one batch
    // Four vertices a quad, so 16 means four quads and none from the hidden object.
    ASSERT_EQ(frame.vertices.size(), 16U);
    // Character was added last but its layer is drawn first, and Top's UI layer comes last.
    // Between them, Back is drawn before its child, which has no alpha of its own set and gets 0.5
    // from Back.
    const float expectedRed[] = {0.4f, 0.1f, 0.2f, 0.3f};
    const float expectedAlpha[] = {1, 0.5f, 0.5f, 1};
    for (int quad = 0; quad < 4; ++quad) {
        EXPECT_FLOAT_EQ(frame.vertices[quad * 4].color.r, expectedRed[quad]) << quad;
        EXPECT_FLOAT_EQ(frame.vertices[quad * 4].color.a, expectedAlpha[quad]) << quad;
    }
}

}  // namespace
}  // namespace hb::engine
