/*
 * Checks the engine's frame loop: the order of component callbacks, the clock, destruction, error
 * handling, focus and pause, quitting and unloading. Recorder components and a coroutine append
 * lines to a log, and a test compares that log with the expected sequence after stepping a
 * HeadlessEngine. Platform events are set between steps and reach the components during the next
 * one. Logs are declared before the engine that writes to them, because components also log while
 * the engine is being destroyed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessEngine.h"

namespace hb::engine {
namespace {

using Log = std::vector<std::string>;

/// Writes every callback it gets into a shared log, as "<name>.<callback>".
class Recorder : public Component {
public:
    Recorder(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    // Lets a test act in the middle of the Update pass; called after "Update" is logged, so the
    // effects follow that line.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate(float) override { Write("FixedUpdate"); }
    void Update(float) override {
        Write("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Write(focus ? "Focus" : "Unfocus"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Write("Quit"); }

private:
    void Write(const char* what) { log_.push_back(name_ + "." + what); }
    // Held by reference, so the log has to outlive the component, including its OnDestroy.
    Log& log_;
    std::string name_;
};

// Logs at its start, in the next frame and at the end of that frame, which shows where routines
// resume among the callbacks. The log is kept by reference across the suspensions and must outlive
// the routine.
Routine Stepper(Log& log) {
    log.push_back("routine.begin");
    co_await WaitFrame{};
    log.push_back("routine.frame");
    co_await WaitEndOfFrame{};
    log.push_back("routine.end");
}

class EngineTest : public testing::Test {
protected:
    // Object and recorder share one name, so log lines match what Find looks up.
    Recorder& AddRecorder(const std::string& name, SceneObject* parent = nullptr) {
        return Scene().CreateObject(name, parent).AddComponent<Recorder>(log, name);
    }
    // The method hides the class of the same name inside this fixture, hence the qualified return
    // type.
    engine::Scene& Scene() { return headless.engine.GetScene(); }

    Log log;  // outlives the engine: components log their OnDestroy when it goes
    HeadlessEngine headless;
};

TEST_F(EngineTest, OneFrameRunsThePhasesInOrder) {
    Recorder& a = AddRecorder("a");
    a.Object().StartRoutine(Stepper(log));
    // Runs once: the second frame's lines below have no afterFrame.
    headless.engine.RunAfterFrame([this] { log.push_back("afterFrame"); });
    headless.Step(0.02);
    headless.Step(0.02);
    // Started before the first frame, the routine's next frame is the first one.
    const Log expected{"a.Awake",       "a.OnEnable",    "routine.begin", "a.Start",     "a.FixedUpdate",
                       "a.Update",      "routine.frame", "a.LateUpdate",  "routine.end", "afterFrame",
                       "a.FixedUpdate", "a.Update",      "a.LateUpdate"};
    EXPECT_EQ(log, expected);
}

TEST(EngineClock, FixedStepsFollowScaledTime) {
    const struct {
        double frameSec;
        float timeScale;
        int steps;
    } cases[] = {{0.02, 1, 1}, {0.05, 1, 2}, {0.01, 1, 0}, {0.1, 0, 0}, {0.1, 0.5f, 2}};
    // The counts fit a fixed step of 0.02 s: 0.05 s holds two steps with 0.01 s left over, and 0.1
    // s at scale 0.5 is the same 0.05 s. At scale 0 no fixed step runs, though unscaledDeltaTime
    // still shows the real 0.1 s.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameSec << " s at scale " << c.timeScale);
        Log log;
        HeadlessEngine headless;
        headless.engine.GetScene().CreateObject("a").AddComponent<Recorder>(log, "a");
        headless.engine.SetTimeScale(c.timeScale);
        headless.Step(c.frameSec);
        EXPECT_EQ(std::count(log.begin(), log.end(), "a.FixedUpdate"), c.steps);
        EXPECT_FLOAT_EQ(headless.engine.Time().deltaTime, static_cast<float>(c.frameSec) * c.timeScale);
        EXPECT_FLOAT_EQ(headless.engine.Time().unscaledDeltaTime, static_cast<float>(c.frameSec));
    }
}

TEST_F(EngineTest, LongStallCountsAsMaxDeltaTime) {
    headless.Step(5);
    // The cap keeps a stall from turning into one huge step; the unscaled clock below still counts
    // all 5 s.
    EXPECT_FLOAT_EQ(headless.engine.Time().deltaTime, headless.engine.Time().maxDeltaTime);
    EXPECT_DOUBLE_EQ(headless.engine.Time().unscaledTime, 5);
}

TEST_F(EngineTest, DestroyAndCreateDuringUpdateWaitForTheEndOfThePass) {
    Recorder& a = AddRecorder("a");
    AddRecorder("b");
    // Gets Awake, OnEnable and Start out of the way, so the log below holds just the frame under
    // test.
    headless.Step(0.02);
    log.clear();
    // A reference that turns false once its object is destroyed, so it can be tested later where a
    // plain reference could not.
    ObjectRef b = Scene().Find("b");
    a.onUpdate = [&] {
        b->Destroy();
        AddRecorder("c");
        a.onUpdate = nullptr;
    };
    // Two frames of 0.005 s stay below the fixed step, which keeps FixedUpdate out of both
    // expected logs.
    headless.Step(0.005);
    // b is destroyed before its turn and gets no Update. c wakes in this frame but neither starts
    // nor updates until the next.
    const Log expected{"a.Update", "b.OnDisable", "b.OnDestroy", "c.Awake", "c.OnEnable", "a.LateUpdate"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(b);
    EXPECT_EQ(Scene().Find("b"), nullptr);
    EXPECT_EQ(Scene().RootCount(), 2U);  // b was freed at the end of the frame
    log.clear();
    headless.Step(0.005);
    // c starts before any Update of the frame, even that of the older a.
    const Log next{"c.Start", "a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"};
    EXPECT_EQ(log, next);
}

TEST_F(EngineTest, DestroyingAParentSilencesItsSubtreeAtOnce) {
    Recorder& parent = AddRecorder("parent");
    Recorder& child = AddRecorder("child", &parent.Object());
    // The condition never becomes true, so destroying the object is what ends this routine.
    child.Object().StartRoutine(EveryFrameUntil([this] {
        log.push_back("child.routine");
        return false;
    }));
    headless.Step(0.02);
    log.clear();
    parent.Object().Destroy();
    // Read before the next Step, because destroyed objects are freed at the end of a frame.
    EXPECT_TRUE(child.Object().IsDestroyed());
    headless.Step(0.02);
    headless.Step(0.02);
    // The parent's callbacks come before the child's, and the two later frames add nothing: no
    // updates, no routine lines.
    const Log expected{"parent.OnDisable", "parent.OnDestroy", "child.OnDisable", "child.OnDestroy"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(headless.engine.Routines().RunningCount(), 0U);
}

TEST_F(EngineTest, AnErrorEndsOnlyTheFailingCallback) {
    Recorder& a = AddRecorder("a");
    AddRecorder("b");
    a.onUpdate = [] { throw std::runtime_error("boom"); };
    headless.engine.RunAfterFrame([] { throw std::logic_error("late"); });
    // Has to exist before the Step whose messages it collects.
    LogCapture capture;
    headless.Step(0.02);
    EXPECT_TRUE(capture.Contains("[Engine] Update of 'a' failed: boom"));
    EXPECT_TRUE(capture.Contains("late"));
    // The exception costs a the rest of that one Update: b still updates, and a still gets its
    // LateUpdate.
    EXPECT_NE(std::find(log.begin(), log.end(), "b.Update"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "a.LateUpdate"), log.end());
}

TEST_F(EngineTest, FocusAndPauseReachComponentsOncePerChange) {
    AddRecorder("a");
    headless.Step(0.02);
    log.clear();
    headless.platform.SetFocus(false);
    headless.platform.SetPaused(true);
    headless.Step(0.02);
    headless.platform.SetPaused(true);  // no change: no notification
    headless.Step(0.02);
    headless.platform.SetFocus(true);
    headless.platform.SetPaused(false);
    headless.Step(0.02);
    // Drops FixedUpdate, Update and LateUpdate lines alike, as all three contain "Update".
    std::erase_if(log, [](const std::string& line) { return line.find("Update") != std::string::npos; });
    const Log expected{"a.Unfocus", "a.Pause", "a.Focus", "a.Resume"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(headless.engine.HasFocus());
    EXPECT_FALSE(headless.engine.IsPaused());
}

TEST_F(EngineTest, QuitTargetFrameRateVolumeAndSafeArea) {
    headless.engine.SetTargetFrameRate(30);
    // Above the allowed range; the audio backend must receive 1.
    headless.engine.SetMasterVolume(1.5f);
    headless.platform.SetSafeArea({0, 48, 540, 864});
    EXPECT_TRUE(headless.Step(0.02));
    EXPECT_DOUBLE_EQ(headless.platform.LastFrameTargetSeconds(), 1.0 / 30);
    EXPECT_FLOAT_EQ(headless.audio.MasterVolume(), 1);
    const Rect canvas = headless.engine.SafeAreaOnCanvas();  // 540x960 window: 2 canvas units a pixel
    EXPECT_EQ(canvas, (Rect{0, 96, 1080, 1728}));
    // Step returns true while the engine should go on and false once quitting was asked for, which
    // is what ends a main loop.
    headless.platform.RequestQuit();
    EXPECT_FALSE(headless.Step(0.02));
}

TEST_F(EngineTest, QuitReachesComponentsOnceWhetherTheWindowOrTheGameAsks) {
    const auto quits = [&] { return std::count(log.begin(), log.end(), "a.Quit"); };
    AddRecorder("a");
    headless.Step(0.02);
    headless.platform.RequestQuit();
    EXPECT_FALSE(headless.Step(0.02));
    EXPECT_EQ(quits(), 1);
    // Stepping on after the quit must not notify the components again.
    headless.Step(0.02);
    EXPECT_EQ(quits(), 1);
    const auto pause = std::find(log.begin(), log.end(), "a.Pause");
    EXPECT_LT(pause, std::find(log.begin(), log.end(), "a.Quit")) << "paused on the way out";
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.Pause"), 1);

    Log asked;
    {
        HeadlessEngine other;
        Recorder& quitter = other.engine.GetScene().CreateObject("b").AddComponent<Recorder>(asked, "b");
        // Quit called during Update takes effect in the same frame: this very Step returns false.
        quitter.onUpdate = [&] { other.engine.Quit(); };
        EXPECT_FALSE(other.Step(0.02));
        EXPECT_EQ(std::count(asked.begin(), asked.end(), "b.Quit"), 1);
    }
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "b.Quit"), 1);  // not again when the engine goes
}

TEST_F(EngineTest, AnEngineThatEndsWithoutQuittingStillTellsItsComponents) {
    Log ended;
    {
        HeadlessEngine other;
        other.engine.GetScene().CreateObject("c").AddComponent<Recorder>(ended, "c");
        other.Step(0.02);
    }
    EXPECT_EQ(std::count(ended.begin(), ended.end(), "c.Quit"), 1);
}

TEST_F(EngineTest, UnloadKeepsMarkedRoots) {
    SceneObject& kept = Scene().CreateObject("kept");
    kept.KeepAcrossLoads();
    Scene().CreateObject("level");
    Scene().Unload();
    // Unloaded roots are freed at the end of a frame, so the count is read after a Step.
    headless.Step(0.02);
    ASSERT_EQ(Scene().RootCount(), 1U);
    EXPECT_EQ(Scene().Root(0).Name(), "kept");
}

}  // namespace
}  // namespace hb::engine
