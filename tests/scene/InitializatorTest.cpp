/*
 * Checks the start-up chain: which tasks it is made of, that they run in order, and that the
 * scheduler starts only after the last one has completed. Stub tasks and event handlers write to
 * one log and mark entries made after the scheduler started, so comparing the log checks both
 * order and timing. Scheduler and ServiceHolder are static, so they are reset around each test,
 * and between the cases of the test that runs several chains. The last test sends focus, pause and
 * quit events to a game whose logic was never created.
 */
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/DataReader.h"
#include "core/log/Logger.h"
#include "engine/headless/HeadlessEngine.h"
#include "initialization/InitLogicTask.h"
#include "initialization/LoadBalanceTask.h"
#include "initialization/LoadShopDataTask.h"
#include "initialization/LoadStateTask.h"
#include "initialization/ServiceHolder.h"
#include "scene/Initializator.h"
#include "services/ads/InitAds.h"
#include "services/notifications/InitNotificationsTask.h"
#include "services/tutorial/InitTutorialTask.h"
#include "services/tutorial/TutorialExecutor.h"
#include "statistic/InitAttributionSdk.h"
#include "statistic/InitSocialSdk.h"
#include "support/MemoryPreferencesStore.h"
#include "ui/InitGuiModelsTask.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

// Records its name and whether the scheduler already ran, then completes.
class StubTask : public IInitTask {
public:
    // The log is kept by reference, so the vector must outlive the last call of Start.
    StubTask(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void Start() override {
        // A scheduler started too early changes the text, for example to "second (scheduler
        // started)", and the comparison of the log fails.
        _log.push_back(_name + (Scheduler::Started() ? " (scheduler started)" : ""));
        // Completing is what lets the chain go on. The entry is written first, so it stands before
        // that of the next task even if that one starts from inside this call.
        Complete();
    }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

// The start-up behaviour on an object of a headless scene.
class InitializatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset before the test as well as after it, so nothing static left by other tests in the
        // same process gets in.
        Scheduler::Reset();
        ServiceHolder::Reset();
    }
    void TearDown() override {
        Scheduler::Reset();
        ServiceHolder::Reset();
    }

    // Must stay declared before the reference below, which is initialized from this engine's
    // scene; members are initialized in the order of their declaration.
    engine::HeadlessEngine headless;
    Initializator& initializator =
        headless.engine.GetScene().CreateObject("Game").AddComponent<Initializator>();
};

TEST_F(InitializatorTest, CreatesTheGameTasksInChainOrder) {
    // Pointers, because std::type_info can't be copied; the objects they point to live until the
    // program ends.
    const std::vector<const std::type_info*> want = {
        &typeid(LoadBalanceTask),  &typeid(LoadStateTask),
        &typeid(LoadShopDataTask), &typeid(InitSocialSdk),
        &typeid(InitAds),          &typeid(InitAttributionSdk),
        &typeid(InitLogicTask),    &typeid(InitNotificationsTask),
        &typeid(InitTutorialTask), &typeid(InitGuiModelsTask)};
    const std::vector<std::unique_ptr<IInitTask>> tasks =
        Initializator::CreateTasks(headless.engine.GetScene());
    // Fatal, so the loop below can't index past the end of the wanted types.
    ASSERT_EQ(tasks.size(), want.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // typeid gives the dynamic type only for an object of a polymorphic class; applied to the
        // pointer it would give the pointer's own type.
        const IInitTask& task = *tasks[i];
        EXPECT_EQ(typeid(task), *want[i]) << "task " << i;
    }
}

TEST_F(InitializatorTest, RunsTheChainThenStartsTheScheduler) {
    // The clock already stands past 0, the time of the action queued below, so lateness can't be
    // what delays it.
    ManualTimeUtils clock(1000);
    Scheduler::Init(clock);
    std::vector<std::string> log;
    std::vector<std::unique_ptr<IInitTask>> tasks;
    for (const char* name : {"first", "second", "third"}) {
        tasks.push_back(std::make_unique<StubTask>(name, log));
    }
    // Queued during the chain although already due: it waits for the first frame.
    Scheduler::At(0, [&] { log.push_back("queued action"); });

    // Set beforehand, so the check after the chain shows the rate that start-up itself sets.
    headless.engine.SetTargetFrameRate(30);
    initializator.InitializeNow(std::move(tasks));

    EXPECT_TRUE(initializator.Initialized());
    EXPECT_TRUE(Scheduler::Started());
    EXPECT_EQ(headless.engine.TargetFrameRate(), Initializator::FrameRate);
    // The exact comparison says two things: no task saw a started scheduler, and the queued action
    // has not run by the end of the chain.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
    Scheduler::DoUpdate();
    EXPECT_EQ(log.back(), "queued action");
}

TEST_F(InitializatorTest, StartsTheTutorialBeforeTheScheduler) {
    // With no stored step the tutorial begins at the balance's "first", which is in the script, so
    // a step is announced. "gone" is not in the script, so only the task leaves an entry.
    const struct {
        const char* what;
        std::optional<std::string> storedStep;
        std::vector<std::string> want;
    } cases[] = {
        {"first step", std::nullopt, {"task", "tutorial step"}},
        // A step the script lacks ends only the tutorial: the game still starts.
        {"unknown stored step", "gone", {"task"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ServiceHolder::Reset();
        auto balance = std::make_shared<BalanceData>();
        balance->Common.StartTutorialStep = "first";
        balance->Tutorial.insert({"first", TutorialStep{}});
        PlayerState state;
        state.TutorialStep = c.storedStep;
        // The list of step executors is empty: the test needs only the announcement of a step, not
        // its work.
        auto tutorial =
            std::make_shared<TutorialExecutor>(std::vector<std::unique_ptr<ITutorialStepExecutor>>{}, balance,
                                               [&]() -> PlayerState& { return state; });
        std::vector<std::string> log;
        // Subscribed before the chain runs, or the first step would go by unheard.
        tutorial->StepStated.Add([&](const TutorialStep&) {
            log.push_back(Scheduler::Started() ? "tutorial step after the scheduler" : "tutorial step");
        });
        ServiceHolder::Tutorial() = tutorial;
        std::vector<std::unique_ptr<IInitTask>> tasks;
        tasks.push_back(std::make_unique<StubTask>("task", log));

        // Each case gets a behaviour of its own, so the Initialized flag of the first can't pass
        // for that of the second.
        Initializator& run = headless.engine.GetScene().CreateObject("Run").AddComponent<Initializator>();
        run.InitializeNow(std::move(tasks));
        EXPECT_TRUE(run.Initialized());
        EXPECT_TRUE(Scheduler::Started());
        EXPECT_EQ(log, c.want);
        // Without this the second case would begin with a started scheduler, and its stub would
        // log "task (scheduler started)".
        Scheduler::Reset();
    }
}

TEST_F(InitializatorTest, AHaltedChainNeverStartsTheScheduler) {
    class NeverDone : public IInitTask {
    public:
        // Never calls Complete, so the chain stays at this task.
        void Start() override {}
    };
    std::vector<std::unique_ptr<IInitTask>> tasks;
    tasks.push_back(std::make_unique<NeverDone>());
    initializator.InitializeNow(std::move(tasks));
    EXPECT_FALSE(initializator.Initialized());
    EXPECT_FALSE(Scheduler::Started());
}

TEST_F(InitializatorTest, FocusPauseAndQuitBeforeTheLogicExistsSaveNothing) {
    testing::MemoryPreferencesStore store;
    // The store is a local of this test, which is why DataReader is reset at the end, before the
    // store goes away.
    DataReader::SetStore(store);
    LogCapture log;
    headless.platform.SetFocus(false);
    // A step after each event gives the scene a frame to handle it before the next one comes.
    headless.Step(0.02);
    headless.platform.SetFocus(true);
    headless.Step(0.02);
    headless.platform.SetPaused(true);
    headless.Step(0.02);
    headless.platform.RequestQuit();
    headless.Step(0.02);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_EQ(log.Count("[Pushes] schedule pushes"), 2) << "the pause and the quit reach SaveAll";
    DataReader::Reset();
}

}  // namespace
}  // namespace hb
