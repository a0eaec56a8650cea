/*
 * Shows the icon of every item in the shipped shop data through one ShopIcon and checks that the
 * art it picks exists and that no two items look alike. A look is the picture, the accent and the
 * badge text together. Looks go into a set beside a plain count of items, so a repeated look makes
 * the set smaller than the count.
 */
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/DataReader.h"
#include "core/data/ShopData.h"
#include "engine/headless/HeadlessEngine.h"
#include "platform/TextResources.h"
#include "views/elements/ShopIcon.h"

namespace hb {
namespace {

using engine::Image;

TEST(ShopIcon, EveryShippedItemHasAnIconOfItsOwnFromShippedArt) {
    const std::filesystem::path assets = HEARTBLOOM_ASSETS_DIR;
    const TextResources resources(assets);
    const auto shop = DataReader::GetObject<ShopData>(resources.Load("Shop"), "Shop.json");
    // File names of the shipped drawings, to be matched with the names the icon's shapes ask for.
    const std::vector<std::string> names = TextResources(assets / "art", ".svg").Names();
    const std::set<std::string> art(names.begin(), names.end());

    engine::HeadlessEngine headless;
    engine::Scene& scene = headless.engine.GetScene();
    engine::SceneObject& frame = scene.CreateUiObject("Icon");
    const auto part = [&](const char* name) -> Image& {
        return scene.CreateUiObject(name, &frame).AddComponent<Image>();
    };
    Image& disc = part("Disc");
    Image& picture = part("Art");
    Image& accent = part("Accent");
    engine::SceneObject& chip = scene.CreateUiObject("Badge", &frame);
    engine::Text& badge = scene.CreateUiObject("Text", &chip).AddComponent<engine::Text>();
    // One icon serves all items in turn, so anything Show leaves over from the item before becomes
    // part of the next look.
    ShopIcon& icon = frame.AddComponent<ShopIcon>(ShopIcon::Parts{&disc, &picture, &accent, &badge});

    std::set<std::tuple<std::string, std::string, std::string>> looks;
    int items = 0;
    for (const auto& [categoryId, category] : shop.Categories) {
        for (const auto& [itemId, item] : category.Items) {
            SCOPED_TRACE(item.Icon);
            ++items;
            icon.Show(item.Icon);
            EXPECT_NE(icon.Art(), "heart") << "a heart stands only for an unknown icon";
            EXPECT_TRUE(art.contains(picture.Shape()->svgName)) << picture.Shape()->svgName;
            // A hidden accent counts as none, even if its image still holds the shape of an
            // earlier item.
            const std::string accentArt = accent.Object().ActiveSelf() ? accent.Shape()->svgName : "";
            EXPECT_TRUE(accentArt.empty() || art.contains(accentArt)) << accentArt;
            // Two items may share a picture as long as the accent or the badge differs.
            looks.insert({icon.Art(), accentArt, icon.Badge()});
        }
    }
    EXPECT_EQ(looks.size(), static_cast<std::size_t>(items)) << "two items share a look";
}

}  // namespace
}  // namespace hb
