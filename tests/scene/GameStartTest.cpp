/*
 * Runs the game's start-up chain on a headless engine and checks what it leaves behind: the
 * services, the screen models, the injected scene and the saved state. The fixture only links the
 * initializator and the installer to each other, so a test adds its screens and views first and
 * then calls `InstallBindings` itself. After that, services are reached through `ServiceHolder`
 * and models through `gui`. Two kinds of time are kept apart: `clock->Advance` moves the logic
 * clock without a frame, and `headless->Step` runs one frame.
 */
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/DataReader.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/utils/DiContainer.h"
#include "initialization/ServiceHolder.h"
#include "platform/LocalAdNetwork.h"
#include "scene/GameInstaller.h"
#include "scene/Initializator.h"
#include "scene/ShippedPlatform.h"
#include "services/logic/LogicService.h"
#include "services/logic/StillGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/tutorial/TutorialExecutor.h"
#include "settings/SoundManager.h"
#include "settings/Vibrator.h"
#include "ui/BuildConfirmModel.h"
#include "ui/DuplicateIncomeModel.h"
#include "ui/GuiScene.h"
#include "ui/MainScreenModel.h"
#include "ui/SimpleGuiManager.h"
#include "ui/TutorialModel.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

using ::testing::ElementsAre;

// Takes what the container gives once the scene is installed.
class NeedsServices : public engine::Component, public engine::IInjectable {
public:
    // Keeps addresses, not copies, so a test can check that the view got the very instances the
    // services live in.
    void Inject(engine::DiContainer& container) override {
        logic = &container.Resolve<LogicService>();
        sounds = &container.Resolve<SoundManager>();
    }
    // Stays null until `Inject` runs, so a view that the injection passed over fails the
    // comparison.
    LogicService* logic = nullptr;
    SoundManager* sounds = nullptr;
};

// The game's own chain over the shipped assets, on a headless scene set up as the game's: the
// start-up objects and the screen manager (no screens), with the platform pieces a composition
// root sets.
class GameStartTest : public ::testing::Test, protected testing::ShippedPlatform {
protected:
    // The members are initialised before this body, so both components already exist in the scene.
    // They need each other's reference before `InstallBindings` is called.
    GameStartTest() {
        initializator.SetGameInstaller(installer);
        initializator.SetTempSpeedupModule(std::make_shared<TempSpeedupModule>(gameClock));
        installer.SetInitializator(initializator);
    }

    /// A screen of the scene on an inactive object, writing to `screens`.
    template <class Screen>
    void AddScreen(const std::string& name) {
        engine::SceneObject& object = headless->engine.GetScene().CreateObject(name);
        object.SetActive(false);
        gui.AddScreen(object.AddComponent<Screen>(name, screens));
    }
    // Compares the stored text with the live state serialised now. A state that changed after the
    // save therefore counts as not saved.
    bool Saved() const {
        return store->Get(DataReader::STATE_KEY) == DataReader::GetData(*ServiceHolder::Logic()->State());
    }

    // Members initialise in this order and are destroyed in reverse, so the clock handed to the
    // speedup module outlives the engine.
    StillGameClock gameClock;
    std::unique_ptr<engine::HeadlessEngine> headless = std::make_unique<engine::HeadlessEngine>();
    // This and the three references below point into the scene that `headless` holds, so they have
    // to stay declared after it.
    engine::SceneObject& game = headless->engine.GetScene().CreateObject("Game");
    SimpleGuiManager& gui = game.AddComponent<SimpleGuiManager>();
    Initializator& initializator = game.AddComponent<Initializator>();
    GameInstaller& installer = game.AddComponent<GameInstaller>();
    std::vector<std::string> screens;
};

TEST_F(GameStartTest, TheInstallationBuildsEveryServiceAndModelAndInjectsTheScene) {
    // Created before the installation, because the injection serves what is in the scene at that
    // moment.
    NeedsServices& view = headless->engine.GetScene().CreateObject("View").AddComponent<NeedsServices>();
    installer.InstallBindings();
    // Asserted rather than expected, since the lines below dereference the services.
    ASSERT_TRUE(initializator.Initialized());
    EXPECT_TRUE(Scheduler::Started());
    EXPECT_TRUE(ServiceHolder::Ads() && ServiceHolder::Logic() && ServiceHolder::Notifications() &&
                ServiceHolder::Tutorial());
    EXPECT_TRUE(gui.Get<MainScreenModel>() && gui.Get<BuildConfirmModel>() &&
                gui.Get<DuplicateIncomeModel>() && gui.Get<TutorialModel>());

    engine::DiContainer& container = installer.Container();
    LogicService& logic = *ServiceHolder::Logic();
    // These checks compare addresses: an equal but separate object in the container would let two
    // parts of the game drift apart.
    EXPECT_EQ(&container.Resolve<SettingsData>(), logic.State()->Settings.get());
    EXPECT_EQ(&container.Resolve<IAdsService>(), ServiceHolder::Ads().get());
    EXPECT_EQ(&container.Resolve<ICurrencyModule>(), &logic.CurrencyModule());
    EXPECT_EQ(&container.Resolve<IBoostsModule>(), &logic.BoostsModule());
    EXPECT_EQ(&container.Resolve<ITimeUtils>(), clock.get());
    EXPECT_EQ(&container.Resolve<TutorialExecutor>(), ServiceHolder::Tutorial().get());
    EXPECT_EQ(&container.Resolve<TempSpeedupModule>(), ServiceHolder::TempSpeedupModule().get());
    EXPECT_TRUE(container.IsBound<Vibrator>());
    EXPECT_FALSE(container.IsBound<PlayerState>()) << "the live state is LogicService::State";
    EXPECT_EQ(view.logic, &logic);
    EXPECT_EQ(view.sounds, &container.Resolve<SoundManager>());
}

TEST_F(GameStartTest, TheLastTaskBindsTheScreensThenUncoversAndOpensTheMainScreen) {
    AddScreen<testing::RecordingScreen<MainScreenModel>>("main");
    AddScreen<testing::RecordingScreen<TutorialModel>>("tutorial");
    engine::SceneObject& flowers = headless->engine.GetScene().CreateObject("Flowers");
    // The flowers write to the same list as the screens, so one list proves the order across both.
    gui.SetFlowersEffect(&flowers.AddComponent<testing::RecordingFlowers>(screens));
    installer.InstallBindings();
    // The tutorial starts once the chain is done: its first step opens the overlay.
    EXPECT_THAT(screens,
                ElementsAre("main:init", "tutorial:init", "flowers:uncover", "main:shown", "tutorial:shown"));
    // The tutorial overlay was shown last, yet the main screen must remain the current one.
    EXPECT_EQ(gui.Current()->ViewModelType(), typeid(MainScreenModel));
}

TEST_F(GameStartTest, PauseAndQuitSaveResumeDoesNot) {
    installer.InstallBindings();
    headless->Step(0.02);  // the start-up behaviour starts: from now on it hears pauses
    headless->platform.SetPaused(true);
    headless->Step(0.02);
    ASSERT_TRUE(store->Has(DataReader::STATE_KEY));
    EXPECT_TRUE(Saved());

    // Any save while resuming would replace this marker, so finding it untouched proves that
    // nothing was written.
    store->Set(DataReader::STATE_KEY, "stale");
    headless->platform.SetPaused(false);
    headless->Step(0.02);
    EXPECT_EQ(store->Get(DataReader::STATE_KEY), "stale") << "resuming saves nothing";

    headless->platform.RequestQuit();
    // `Step` returns false once quitting is requested. The check below passes only if the quit has
    // replaced the marker.
    EXPECT_FALSE(headless->Step(0.02));
    EXPECT_TRUE(Saved());
}

TEST_F(GameStartTest, RegainingFocusCatchesUpLosingItSaves) {
    installer.InstallBindings();
    headless->Step(0.02);  // the start-up behaviour starts: from now on it hears focus changes
    LogicService& logic = *ServiceHolder::Logic();
    const PlaceId first(logic.Balance().Places.begin()->first);
    logic.BuildGenerator(first, GeneratorId(first.Value()));
    // `BuildGenerator` leaves the question with the confirmation model; accepting it here is what
    // makes the generator active.
    gui.Get<BuildConfirmModel>()->BuildResult(true);
    IGenerator& generator = logic.Generators().GetGenerator(first);
    ASSERT_TRUE(generator.IsActive().Value());

    // No frame runs while away: only the focus callback can pay the finished cycle.
    clock->Advance(generator.GetProduceTime() * 3);
    // Moving the clock pays nothing by itself, which gives the next check a known zero to start
    // from.
    EXPECT_EQ(generator.Stored().Value(), 0);
    // Called directly instead of through the platform, so that no frame runs and the income can
    // come from this call alone.
    initializator.OnApplicationFocus(true);
    EXPECT_GT(generator.Stored().Value(), 0);

    headless->platform.SetFocus(false);
    headless->Step(0.02);
    EXPECT_TRUE(Saved());
}

// The main screen runs the check when it shows and one frame after the app regains focus; the
// test calls it where the screen would.
TEST_F(GameStartTest, ALongAbsenceIsOfferedAndTheWatchedVideoDoublesItsRecordOnce) {
    AddScreen<testing::RecordingDialog<DuplicateIncomeModel>>("duplicate");
    installer.InstallBindings();
    headless->Step(0.02);
    adNetwork->DeliverEvents();
    MainScreenModel& main = *gui.Get<MainScreenModel>();
    main.TryShowDuplicateIncome();  // a first launch offers nothing

    LogicService& logic = *ServiceHolder::Logic();
    const PlaceId first(logic.Balance().Places.begin()->first);
    logic.BuildGenerator(first, GeneratorId(first.Value()));
    gui.Get<BuildConfirmModel>()->BuildResult(true);
    IGenerator& generator = logic.Generators().GetGenerator(first);

    headless->platform.SetFocus(false);
    headless->Step(0.02);
    // The delay is in seconds and the clock in milliseconds: a delay of 600 would give 600,000 ms.
    // The extra production cycle makes sure there is income to record.
    clock->Advance(logic.Balance().Common.DelayBeforeDuplicateIncome * 1000 + generator.GetProduceTime());
    headless->platform.SetFocus(true);
    headless->Step(0.02);
    main.TryShowDuplicateIncome();
    ASSERT_TRUE(gui.IsShown<DuplicateIncomeModel>());
    const double record = logic.Generators().Simulated().Value();
    ASSERT_GT(record, 0);

    // Asks for the rewarded video, which is showing once the ad network has delivered its events.
    gui.Get<DuplicateIncomeModel>()->Recieve();
    adNetwork->DeliverEvents();
    ASSERT_TRUE(adNetwork->ShowingRewarded());
    headless->platform.SetFocus(false);  // the video takes the screen
    headless->Step(0.02);
    // The video causes an absence of its own, through the same focus path as the long one. Its 30
    // seconds must neither close the offer nor overwrite the record.
    clock->Advance(30'000);
    headless->platform.SetFocus(true);
    headless->Step(0.02);
    main.TryShowDuplicateIncome();
    EXPECT_TRUE(gui.IsShown<DuplicateIncomeModel>());
    EXPECT_EQ(logic.Generators().Simulated().Value(), record) << "the offer keeps its record";

    // Read after the video's absence, so whatever that added is already in the baseline. With 40
    // stored and a record of 30, the reward must bring exactly 70.
    const double stored = generator.Stored().Value();
    adNetwork->FinishRewarded(true);
    adNetwork->DeliverEvents();
    EXPECT_EQ(generator.Stored().Value(), stored + record);
    EXPECT_FALSE(gui.IsShown<DuplicateIncomeModel>());
    // The record is cleared along with the payment, which leaves nothing to double a second time.
    EXPECT_EQ(logic.Generators().Simulated().Value(), 0);
}

}  // namespace
}  // namespace hb
