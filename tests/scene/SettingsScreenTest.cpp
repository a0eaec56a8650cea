/*
 * Tests the settings screen's two switches and its hidden debug panel, in a scene that has gone
 * through the real start-up. A change is followed through each place it must reach: the look of
 * the switch, the live state, the master volume and the save in the store. The fixture does not
 * start the game by itself, because some tests first put a save in the store for the start-up to
 * load. The last test needs no scene and checks how the debug panel parses numbers.
 */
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

// The settings screen, reached from the shop, in the game scene after the real start-up.
class SettingsScreenTest : public testing::GameSceneFixture {
protected:
    // Both screens are built here, but Start is left to the tests, so that they can store a save
    // first.
    SettingsScreenTest()
        : shop(ShopScreenBuilder::Build(context)), settings(SettingsScreenBuilder::Build(context)) {}
    // The master volume is static: a test that ends muted would otherwise leave the next one
    // silent.
    ~SettingsScreenTest() override { MasterVolume::Set(1); }

    /// Starts on the save in the store (a new player's unless one is stored) and opens the settings.
    void StartAndOpen() {
        Start();
        gui.Get<ShopScreenModel>()->GoSettings();
        Frame();
    }
    engine::SceneObject& Part(const std::string& path) const {
        engine::SceneObject* found = settings.Object().FindChild(path);
        // Throwing with the path makes a renamed or moved part fail the test by name.
        if (found == nullptr) {
            throw std::out_of_range("no " + path);
        }
        return *found;
    }
    // Each toggle holds one child for each look, and the active one tells its state: "SoundToggle"
    // with "On" gives SafeArea/Switches/SoundToggle/On.
    engine::SceneObject& Switch(const char* toggle, const char* look) const {
        return Part("SafeArea/Switches/" + std::string(toggle) + "/" + look);
    }
    bool On(const char* toggle) const { return Switch(toggle, "On").ActiveSelf(); }
    SettingsData& Settings() const { return *Logic().State()->Settings; }
    // Parses the stored text anew on each call, so it shows what was really written and not the
    // live object.
    PlayerState Stored() const {
        return DataReader::GetObject<PlayerState>(*store->Get(DataReader::STATE_KEY), DataReader::STATE_KEY);
    }
    CheatPanel& Cheats() const { return *Part("DebugPanel").GetComponent<CheatPanel>(); }
    engine::InputField& Field(const char* name) const {
        return *Part(std::string("DebugPanel/Panel/") + name).GetComponent<engine::InputField>();
    }

    ShopScreen& shop;
    SettingsScreen& settings;
};

TEST_F(SettingsScreenTest, IsReachedFromTheShopAndLeadsBackToIt) {
    StartAndOpen();
    EXPECT_TRUE(gui.IsShown<SettingsScreenModel>());
    EXPECT_TRUE(Shows("Settings"));
    EXPECT_TRUE(Shows("Sound"));
    Tap(Part("SafeArea/CloseButton"));
    EXPECT_TRUE(gui.IsShown<ShopScreenModel>());
    Tap(*shop.Object().FindDescendant("SettingsButton"));
    EXPECT_TRUE(gui.IsShown<SettingsScreenModel>());
}

TEST_F(SettingsScreenTest, EachSwitchIsSavedAtOnce) {
    StartAndOpen();
    EXPECT_TRUE(On("SoundToggle"));
    EXPECT_TRUE(On("HapticToggle"));
    // The tap goes to the look on show. Once the sound is off, the way back is a tap on the "Off"
    // look, as further down.
    Tap(Switch("SoundToggle", "On"));
    EXPECT_FALSE(On("SoundToggle"));
    EXPECT_FALSE(Settings().sfxState());
    EXPECT_EQ(MasterVolume::Get(), 0) << "silent at once";
    EXPECT_FALSE(Stored().Settings->sfxState()) << "saved at once";
    // The switch not touched must keep its value in the save.
    EXPECT_TRUE(Stored().Settings->hapticState);

    Tap(Switch("HapticToggle", "On"));
    EXPECT_FALSE(Settings().hapticState);
    EXPECT_FALSE(Stored().Settings->hapticState);
    Tap(Switch("SoundToggle", "Off"));
    EXPECT_TRUE(Settings().sfxState());
    EXPECT_EQ(MasterVolume::Get(), 1);
    EXPECT_TRUE(Stored().Settings->sfxState());
}

TEST_F(SettingsScreenTest, SwitchesTurnedOffBeforeARestartShowOffAfterIt) {
    PlayerState saved;
    saved.TutorialComplete = true;
    saved.Settings->SetsfxState(false);
    saved.Settings->hapticState = false;
    // Has to come before the start, which is when the save is read.
    store->Set(DataReader::STATE_KEY, DataReader::GetData(saved));
    // Begins at full volume, so the silence checked below can only come from the loaded save.
    MasterVolume::Set(1);
    StartAndOpen();
    EXPECT_FALSE(On("SoundToggle"));
    EXPECT_FALSE(On("HapticToggle"));
    EXPECT_FALSE(Settings().sfxState());
    EXPECT_EQ(MasterVolume::Get(), 0) << "the loaded switch mutes the game";
}

TEST_F(SettingsScreenTest, FiveTapsOnTheHiddenSpotOpenTheDebugPanelWhichSetsTheBalances) {
    SavePlayer({"place1"}, 250, 7);
    StartAndOpen();
    engine::SceneObject& spot = Part("SafeArea/About");
    for (int i = 0; i < 4; ++i) {
        Tap(spot);
    }
    // Five taps on the spot have been made after the next one, but only one since the break, so
    // the panel must stay closed. The four that follow make five in a row.
    Tap(Part("SafeArea/Switches"));  // off the spot: the count starts again
    Tap(spot);
    EXPECT_FALSE(Cheats().Visible());
    for (int i = 0; i < 4; ++i) {
        Tap(spot);
    }
    ASSERT_TRUE(Cheats().Visible());
    EXPECT_EQ(Field("Hearts").GetText(), "250");
    EXPECT_EQ(Field("Diamonds").GetText(), "7");

    // Three kinds of input in one go: a whole number, a value to refuse and a fraction. The
    // refused one must not keep the other two from being applied.
    Field("Hearts").SetText("1000");
    Field("Diamonds").SetText("Infinity");
    Field("Flowers").SetText("12.5");
    Tap(Part("DebugPanel/Panel/ApplyButton"));
    EXPECT_FALSE(Cheats().Visible());
    EXPECT_EQ(Balance("Soft"), 1000) << "the wallet's observable";
    // The wallet's observable and the state's currency table are checked apart, since a cheat that
    // reached only one of them would leave them at odds.
    EXPECT_EQ(Logic().State()->Currency.Currencies->at("Soft"), 1000);
    EXPECT_EQ(Stored().Currency.Currencies->at("Soft"), 1000) << "saved";
    EXPECT_EQ(Balance("Hard"), 7) << "not a number: left as it was";
    EXPECT_EQ(Balance("Prestige"), 12.5);
}

TEST(CheatPanel, ParsesOnlyFiniteNumbersFromZeroOn) {
    // Spaces around a number are allowed, spaces or letters within the text are not. 1e308 still
    // fits a double, whose largest value is about 1.8e308, while 1e999 overflows and gives no
    // value. Zero is the lowest number accepted.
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
