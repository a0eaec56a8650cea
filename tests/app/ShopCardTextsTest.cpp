/*
 * Checks that the names, descriptions and day-limit chips of the shop's items fit the shop card in
 * English and German. The fixture builds one card in a headless engine, and each check writes a
 * text into one of its labels, runs a frame and then asks the label whether it fits. The items
 * come from the Shop document and the words from the language's table, so the check follows the
 * data when either changes.
 */
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/data/DataReader.h"
#include "core/data/ShopData.h"
#include "core/text/FillPlaceholders.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/HeadlessRenderer.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationKeys.h"
#include "platform/LocalizationTables.h"
#include "platform/TextResources.h"
#include "scene/ShopCardBuilder.h"
#include "ui/GenieDialogModel.h"

namespace hb {
namespace {

const std::filesystem::path kAssets = HEARTBLOOM_ASSETS_DIR;

/// A shop card in a 540x960 window, its texts measured in the font the game window draws with.
class ShopCardTextsTest : public ::testing::Test {
protected:
    ShopCardTextsTest() {
        engine::SceneObject& canvas = engine.GetScene().CreateUiObject("Canvas");
        canvas.Layout().Stretch();
        // What gets measured is a clone placed under the canvas, which is stretched first, and not
        // the built object itself.
        card = &engine.GetScene().CloneObject(ShopCardBuilder::Build(engine.GetScene()).Object(), &canvas);
        card->SetActive(true);
    }

    // Paths count from the card's Body, so "LeftToday/Text" looks up "Body/LeftToday/Text". The
    // path must lead to an object that has a Text component.
    engine::Text& Part(const char* path) const {
        return *card->FindChild(std::string("Body/") + path)->GetComponent<engine::Text>();
    }
    /// Whether `text` shows whole in the card's `part`.
    bool Fits(const char* part, std::string_view text) {
        engine::Text& label = Part(part);
        label.SetText(text);
        engine.RunFrame();
        return label.Fits();
    }

    // The order of these members matters: the measurer is built from the font, and the engine from
    // the platform, renderer and measurer. Members are built from top to bottom and destroyed in
    // reverse, so what the engine is given outlives it.
    engine::HeadlessPlatform platform;
    engine::HeadlessRenderer renderer{{540, 960}};
    engine::SdlFont font{engine::FontLocator::FindFaces("")};
    engine::SdlTextMeasurer measurer{font};
    engine::Engine engine{{platform, renderer, measurer, nullptr, nullptr}};
    engine::SceneObject* card = nullptr;
};

TEST_F(ShopCardTextsTest, EveryItemsTextsFitTheCardInEveryLanguage) {
    const auto shop = DataReader::GetObject<ShopData>(TextResources(kAssets).Load("Shop"), "Shop");
    for (const char* language : {"en", "de"}) {
        const LocalizationTables::Terms terms =
            LocalizationTables::ReadFile(kAssets / "localization" / (std::string(language) + ".json"));
        const std::string& leftToday = terms.at(std::string(LocalizationKeys::ShopLeftToday));
        for (const auto& [categoryId, category] : shop.Categories) {
            if (categoryId == GenieDialogModel::GenieCategory) {
                continue;  // the genie's offer is bought in its dialog, never from a card
            }
            for (const auto& [itemId, item] : category.Items) {
                SCOPED_TRACE(std::string(language) + " " + itemId);
                EXPECT_TRUE(Fits("Name", terms.at(item.Name))) << terms.at(item.Name);
                EXPECT_TRUE(Fits("Description", terms.at(item.Description))) << terms.at(item.Description);
                for (int left = 0; left <= item.DayLimit.value_or(0); ++left) {
                    const std::string chip =
                        FillPlaceholders(leftToday, {std::to_string(left), std::to_string(*item.DayLimit)});
                    EXPECT_TRUE(Fits("LeftToday/Text", chip)) << chip;
                }
            }
        }
    }
}

}  // namespace
}  // namespace hb
