/*
 * Runs a garden scene and checks what its places show and how they answer the mouse. Money moves
 * through the game's own wallet, while the progress bar test lends the view a fake generator whose
 * cycle and automation it can set. Frames have to run after a change before the result is read
 * from the scene.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "scene/GardenLayout.h"
#include "scene/GardenScene.h"
#include "services/logic/IGenerator.h"
#include "services/tutorial/TutorialFakes.h"
#include "views/scene/GeneratorView.h"

namespace hb {
namespace {

using testing::GardenScene;

class GeneratorViewTest : public ::testing::Test {
protected:
    GeneratorViewTest() { game.Install(); }

    // Indexes count from zero while place ids count from one: index 1 is place2.
    GeneratorView& View(int index) { return *game.Place(index).GetComponent<GeneratorView>(); }
    engine::SceneObject& Heart(int index) { return *game.Place(index).FindDescendant("Heart"); }

    GardenScene game{GardenScene::StoreWithTutorialDone()};
};

TEST_F(GeneratorViewTest, AnEmptyPlaceLightsUpAndPulsesFromExactlyItsPrice) {
    const double price = game.Logic().PlacePrize(PlaceId("place2"));
    ICurrencyModule& wallet = game.Logic().CurrencyModule();
    // Tops the balance up to one below the price: with a price of 100 and a balance of 30 it
    // receives 69.
    wallet.Receive(CurrencyType::Soft, price - 1 - game.Soft().Value());
    const struct {
        double change;
        bool affordable;
    } cases[] = {{0, false}, {1, true}, {-1, false}};
    // The cases build on each other in one wallet: one short, exactly the price, then one short
    // again, which shows that the light also goes out.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "balance " << game.Soft().Value() + c.change << " for " << price);
        if (c.change > 0) {
            wallet.Receive(CurrencyType::Soft, c.change);
        } else if (c.change < 0) {
            wallet.Spend(CurrencyType::Soft, -c.change);
        }
        // A single frame could catch the pulse near its resting size, so the largest scale of 30
        // frames is kept, starting from the resting 1.
        float widest = 1;
        for (int frame = 0; frame < 30; ++frame) {
            game.Frames(1);
            widest = std::max(widest, Heart(1).LocalScale().y);
        }
        EXPECT_EQ(game.Shows(1, "Placeholder/Light"), c.affordable);
        EXPECT_EQ(game.Shows(1, "Placeholder/Border"), !c.affordable);
        EXPECT_EQ(widest > 1.01f, c.affordable) << "the heart pulses while the place can be built";
        if (!c.affordable) {
            // The scale has to be back at exactly 1, not stopped partway through a beat.
            EXPECT_EQ(Heart(1).LocalScale().y, 1);
        }
    }
}

TEST_F(GeneratorViewTest, OnlyAnAutomatedPlaceWithACycleUnder300msShowsTheFastBar) {
    // The limit itself is not fast: 299 ms passes and 300 ms does not. The 100 ms row shows that a
    // short cycle is not enough without automation.
    const struct {
        double produceTimeMs;
        bool automated;
        bool fast;
    } cases[] = {{299, true, true}, {300, true, false}, {100, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.produceTimeMs << " ms" << (c.automated ? " automated" : ""));
        FakeGenerator generator;
        generator.Build();
        generator.produceTimeMs = c.produceTimeMs;
        generator.IsAutmated().Set(c.automated);
        View(0).AddGenerator(generator);
        game.Frames(1);
        EXPECT_EQ(game.Shows(0, "View/Normal/ProgressFast"), c.fast);
        EXPECT_EQ(game.Shows(0, "View/Normal/ProgressNormal"), !c.fast);
        View(0).AddGenerator(game.Generator(0));  // before the fake goes
    }
}

TEST_F(GeneratorViewTest, AMouseCollectsWhenPressedOrDraggedOntoAPlaceNotWhenPassingOver) {
    game.Build(0);
    game.Build(1);
    // One full cycle of the second place; the checks after the two moves confirm that both places
    // hold something by then.
    game.AdvanceMs(game.Generator(1).GetProduceTime());
    const Vec2 first = GardenScene::Window(GardenLayout::Tile(0).Center());
    const Vec2 second = GardenScene::Window(GardenLayout::Tile(1).Center());
    // The mouse crosses both places with no button down, so what they store has to stay.
    game.Platform().MoveMouse(first);
    game.Frames(1);
    game.Platform().MoveMouse(second);
    game.Frames(1);
    EXPECT_GT(game.Generator(0).Stored().Value(), 0);
    EXPECT_GT(game.Generator(1).Stored().Value(), 0);

    // The pointer already rests on the second place, so the press alone has to collect, without a
    // new move onto it.
    game.Platform().PressMouse(second);
    game.Frames(1);
    EXPECT_EQ(game.Generator(1).Stored().Value(), 0) << "a press collects";
    game.Platform().MoveMouse(first);
    game.Frames(1);
    EXPECT_EQ(game.Generator(0).Stored().Value(), 0) << "dragged on with the button held";
    game.Platform().ReleaseMouse(first);
    game.Frames(1);
}

}  // namespace
}  // namespace hb
