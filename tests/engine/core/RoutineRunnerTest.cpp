/*
 * Checks in which frame a suspended routine resumes and what ends it early. A routine started on a
 * scene object runs at once up to its first wait, then the stepped engine resumes it according to
 * the kind of wait. The tests record this in a log or in counters, and also stop routines from
 * outside, from inside, by an exception and through their owner.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/RoutineRunner.h"
#include "engine/headless/HeadlessEngine.h"

namespace hb::engine {
namespace {

using Log = std::vector<std::string>;

/// Logs "<label>@<frame>" after each wait it is given.
Routine Waits(Log& log, const Engine& engine, std::string label, int kind) {
    // The label is taken by value so that it lives in the coroutine; the log and engine are
    // references and have to outlive it.
    log.push_back(label + ".start@" + std::to_string(engine.Time().frameCount));
    switch (kind) {
        case 0:
            co_await WaitFrame{};
            break;
        case 1:
            co_await WaitEndOfFrame{};
            break;
        case 2:
            co_await WaitSeconds{0.045f};
            break;
        case 3:
            co_await WaitUnscaledSeconds{0.045f};
            break;
    }
    log.push_back(label + "@" + std::to_string(engine.Time().frameCount));
}

class RoutineRunnerTest : public testing::Test {
protected:
    SceneObject& Owner() { return headless.engine.GetScene().CreateObject("owner"); }
    // Declared before the engine so that it is destroyed after it, as suspended routines hold
    // references to it.
    Log log;
    HeadlessEngine headless;
};

TEST_F(RoutineRunnerTest, WaitsResumeInTheirFrame) {
    headless.Step(0.02);  // frame 1
    SceneObject& owner = Owner();
    headless.engine.SetTimeScale(0.5f);  // 0.01 s of scaled time a frame
    owner.StartRoutine(Waits(log, headless.engine, "frame", 0));
    owner.StartRoutine(Waits(log, headless.engine, "end", 1));
    owner.StartRoutine(Waits(log, headless.engine, "scaled", 2));
    owner.StartRoutine(Waits(log, headless.engine, "real", 3));
    headless.Run(5, 0.02);  // frames 2..6
    // The scaled wait of 0.045 s needs five frames of 0.01 s and ends in frame 6; the unscaled one
    // needs three frames of 0.02 s and ends in frame 4.
    const Log expected{"frame.start@1", "end.start@1", "scaled.start@1", "real.start@1",
                       "frame@2",       "end@2",       "real@4",         "scaled@6"};
    EXPECT_EQ(log, expected);
}

TEST_F(RoutineRunnerTest, EndOfFrameAwaitedAtTheEndWaitsForTheNextFrame) {
    SceneObject& owner = Owner();
    headless.Step(0.02);
    // State is passed as parameters rather than captured: captures live in the lambda object, a
    // temporary that is gone before the routine resumes, while parameters are kept in the
    // coroutine.
    owner.StartRoutine([](Log& log, const Engine& engine) -> Routine {
        co_await WaitEndOfFrame{};
        log.push_back("a@" + std::to_string(engine.Time().frameCount));
        co_await WaitEndOfFrame{};
        log.push_back("b@" + std::to_string(engine.Time().frameCount));
    }(log, headless.engine));
    headless.Run(3, 0.02);
    EXPECT_EQ(log, (Log{"a@2", "b@3"}));
}

TEST_F(RoutineRunnerTest, WaitUntilAndEveryFrameUntil) {
    SceneObject& owner = Owner();
    int frames = 0;
    bool open = false;
    owner.StartRoutine(EveryFrameUntil([&] { return ++frames == 3; }));
    owner.StartRoutine([](Log& log, bool& open) -> Routine {
        co_await WaitUntil{[&open] { return open; }};
        log.push_back("opened");
    }(log, open));
    headless.Run(4, 0.02);
    // The condition is tested once at the start and once a frame, so it holds in the second frame;
    // a count still at 3 after four frames shows that the routine ended.
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(log.empty());
    open = true;
    headless.Step(0.02);
    EXPECT_EQ(log, (Log{"opened"}));
}

TEST_F(RoutineRunnerTest, OwnerDeactivationStopsAndInactiveOwnerRefuses) {
    SceneObject& owner = Owner();
    int frames = 0;
    const RoutineHandle handle = owner.StartRoutine(EveryFrameUntil([&] { return ++frames > 100; }));
    headless.Step(0.02);
    owner.SetActive(false);
    headless.Run(3, 0.02);
    // One test at the start and one in the single active frame; the three frames after
    // deactivation add none.
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(headless.engine.Routines().IsRunning(handle));
    LogCapture capture;
    EXPECT_FALSE(owner.StartRoutine(EveryFrameUntil([] { return true; })));
    EXPECT_TRUE(capture.Contains("not active"));
}

TEST_F(RoutineRunnerTest, StopFromInsideAndErrorsEndOnlyTheirRoutine) {
    SceneObject& owner = Owner();
    RoutineHandle self;
    int selfStops = 0;
    int survivor = 0;
    self = owner.StartRoutine(EveryFrameUntil([&] {
        // The first call happens inside StartRoutine, before `self` is assigned, so the stop has
        // to wait for the second call.
        if (++selfStops == 2) {
            headless.engine.Routines().Stop(self);
        }
        return false;
    }));
    owner.StartRoutine([]() -> Routine {
        co_await WaitFrame{};
        throw std::runtime_error("broken");
    }());
    owner.StartRoutine(EveryFrameUntil([&] { return ++survivor == 4; }));
    LogCapture capture;
    headless.Run(5, 0.02);
    EXPECT_EQ(selfStops, 2);
    EXPECT_EQ(survivor, 4);
    EXPECT_TRUE(capture.Contains("[Engine] Routine of 'owner' failed: broken"));
    EXPECT_EQ(headless.engine.Routines().RunningCount(), 0U);
}

TEST_F(RoutineRunnerTest, InvokeRunsAfterScaledDelayUnlessTheObjectGoes) {
    SceneObject& kept = Owner();
    SceneObject& gone = Owner();
    int calls = 0;
    kept.Invoke(0.1f, [&] { ++calls; });
    gone.Invoke(0.1f, [&] { calls += 10; });
    headless.Step(0.05);
    gone.Destroy();
    // The delay was half over when `gone` was destroyed. These frames run well past 0.1 s, and a
    // call from it would show as 11.
    headless.Run(3, 0.05);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace hb::engine
