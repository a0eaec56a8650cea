#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/data/MasterVolume.h"
#include "scene/GameSceneFixture.h"
#include "scene/SettingsScreenBuilder.h"
#include "scene/ShopScreenBuilder.h"
#include "ui/SettingsScreenModel.h"
#include "ui/ShopScreenModel.h"
#include "views/elements/CheatPanel.h"

namespace hb {
namespace {

// The settings screen, reached from the shop, in a game scene after the real start-up: of a
// new save, or of the save in `store` (a restart).
struct SettingsScene {
    explicit SettingsScene(std::shared_ptr<testing::MemoryPreferencesStore> store = nullptr) : f(store) {
        if (!store) {
            f.SavePlayer({"place1"}, 250, 7);
        }
        f.Start();
        f.gui.Get<ShopScreenModel>()->GoSettings();
        f.Frame();
    }
    engine::SceneObject& Find(const std::string& path) const {
        engine::SceneObject* found = f.scene.Find("Canvas/Screens/SettingsScreen/" + path);
        if (found == nullptr) {
            throw std::out_of_range("no " + path);
        }
        return *found;
    }
    engine::SceneObject& Switch(const char* toggle, const char* look) const {
        return Find("SafeArea/Switches/" + std::string(toggle) + "/" + look);
    }
    bool On(const char* toggle) const { return Switch(toggle, "On").ActiveSelf(); }
    SettingsData& Settings() { return *f.Logic().State()->Settings; }
    std::shared_ptr<PlayerState> Stored() const {
        return std::make_shared<PlayerState>(
            DataReader::GetObject<PlayerState>(*f.store->Get(DataReader::STATE_KEY), DataReader::STATE_KEY));
    }
    CheatPanel& Cheats() const { return *Find("DebugPanel").GetComponent<CheatPanel>(); }
    engine::InputField& Field(const char* name) const {
        return *Find(std::string("DebugPanel/Panel/") + name).GetComponent<engine::InputField>();
    }

    testing::GameSceneFixture f;
    ShopScreen& shop = ShopScreenBuilder::Build(f.context);
    SettingsScreen& settings = SettingsScreenBuilder::Build(f.context);
};

class SettingsScreenTest : public ::testing::Test {
protected:
    ~SettingsScreenTest() override { MasterVolume::Set(1); }
};

TEST_F(SettingsScreenTest, IsReachedFromTheShopAndLeadsBackToIt) {
    SettingsScene s;
    EXPECT_TRUE(s.f.gui.IsShown<SettingsScreenModel>());
    EXPECT_TRUE(s.f.Shows("Settings"));
    EXPECT_TRUE(s.f.Shows("Sound"));
    s.f.Tap(s.Find("SafeArea/CloseButton"));
    EXPECT_TRUE(s.f.gui.IsShown<ShopScreenModel>());
    s.f.Tap(*s.f.scene.Find("Canvas/Screens/ShopScreen/SafeArea/SettingsButton"));
    EXPECT_TRUE(s.f.gui.IsShown<SettingsScreenModel>());
}

TEST_F(SettingsScreenTest, TheSwitchesAreSavedAtOnceAndSurviveARestart) {
    std::shared_ptr<testing::MemoryPreferencesStore> store;
    {
        SettingsScene s;
        store = s.f.store;
        EXPECT_TRUE(s.On("SoundToggle"));
        EXPECT_TRUE(s.On("HapticToggle"));
        s.f.Tap(s.Switch("SoundToggle", "On"));
        s.f.Tap(s.Switch("HapticToggle", "On"));
        EXPECT_FALSE(s.On("SoundToggle"));
        EXPECT_FALSE(s.On("HapticToggle"));
        EXPECT_FALSE(s.Settings().sfxState());
        EXPECT_FALSE(s.Settings().hapticState);
        EXPECT_EQ(MasterVolume::Get(), 0) << "silent at once";
        EXPECT_FALSE(s.Stored()->Settings->sfxState()) << "saved at once";
        EXPECT_FALSE(s.Stored()->Settings->hapticState);
    }
    MasterVolume::Set(1);
    SettingsScene restarted(store);
    EXPECT_FALSE(restarted.On("SoundToggle"));
    EXPECT_FALSE(restarted.On("HapticToggle"));
    EXPECT_EQ(MasterVolume::Get(), 0);
    restarted.f.Tap(restarted.Switch("SoundToggle", "Off"));
    EXPECT_TRUE(restarted.On("SoundToggle"));
    EXPECT_TRUE(restarted.Settings().sfxState());
    EXPECT_EQ(MasterVolume::Get(), 1);
}

TEST_F(SettingsScreenTest, FiveTapsOnTheHiddenSpotOpenTheDebugPanelWhichSetsTheBalances) {
    SettingsScene s;
    engine::SceneObject& spot = s.Find("SafeArea/About");
    for (int i = 0; i < 4; ++i) {
        s.f.Tap(spot);
    }
    s.f.Tap(s.Find("SafeArea/Switches"));  // off the spot: the count starts again
    s.f.Tap(spot);
    EXPECT_FALSE(s.Cheats().Visible());
    for (int i = 0; i < 4; ++i) {
        s.f.Tap(spot);
    }
    ASSERT_TRUE(s.Cheats().Visible());
    EXPECT_EQ(s.Field("Hearts").GetText(), "250");
    EXPECT_EQ(s.Field("Diamonds").GetText(), "7");

    s.Field("Hearts").SetText("1000");
    s.Field("Diamonds").SetText("Infinity");
    s.Field("Flowers").SetText("12.5");
    s.f.Tap(s.Find("DebugPanel/Panel/ApplyButton"));
    EXPECT_FALSE(s.Cheats().Visible());
    EXPECT_EQ(s.f.Balance("Soft"), 1000) << "the wallet's observable";
    EXPECT_EQ(s.f.Logic().State()->Currency.Currencies->at("Soft"), 1000);
    EXPECT_EQ(s.Stored()->Currency.Currencies->at("Soft"), 1000) << "saved";
    EXPECT_EQ(s.f.Balance("Hard"), 7) << "not a number: left as it was";
    EXPECT_EQ(s.f.Balance("Prestige"), 12.5);
}

TEST(CheatPanel, ParsesOnlyFiniteNumbersFromZeroOn) {
    const struct {
        const char* text;
        std::optional<double> want;
    } cases[] = {
        {"1000", 1000},
        {" 12.5 ", 12.5},
        {"0", 0},
        {"1e308", 1e308},
        {"NaN", std::nullopt},
        {"nan", std::nullopt},
        {"Infinity", std::nullopt},
        {"inf", std::nullopt},
        {"1e999", std::nullopt},
        {"-5", std::nullopt},
        {"", std::nullopt},
        {"12abc", std::nullopt},
        {"1 000", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheatPanel::Parsed(c.text), c.want);
    }
}

}  // namespace
}  // namespace hb
