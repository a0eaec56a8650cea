#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace hb::engine {

class SceneObject;

/// Runs routines frame by frame (see Routine for the wait kinds). Owned by the Engine; objects
/// start theirs through SceneObject::StartRoutine. A routine that stops, or whose owner goes,
/// is never resumed again; its coroutine is freed when no routine is running.
class RoutineRunner {
public:
    explicit RoutineRunner(const FrameTime& time) : time_(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Runs `routine` at once up to its first wait. `owner` may be nullptr (a free routine).
    RoutineHandle Start(Routine routine, SceneObject* owner = nullptr);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const SceneObject& owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    /// The routine phase: resumes routines waiting for a frame, seconds or a condition.
    void RunFrame();
    /// The end-of-frame phase.
    void RunEndOfFrame();

private:
    struct Entry {
        Routine::Handle handle;
        SceneObject* owner = nullptr;
        std::uint64_t id = 0;
        std::int64_t waitFrame = 0;  // the frame in which the wait began
        double resumeTime = 0;       // Seconds / UnscaledSeconds
        bool waitedAtEnd = false;    // the wait began in an end-of-frame phase
        bool stopped = false;
    };

    /// Resumes the entry at `index` and records its next wait, or marks it stopped when it ended.
    void Resume(std::size_t index);
    void RecordWait(Entry& entry);
    /// Whether the entry resumes in this routine phase; a failing condition stops it.
    bool IsDue(Entry& entry) const;
    void FreeFinished();

    const FrameTime& time_;
    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
    int depth_ = 0;  // > 0 while a routine runs; frees wait until it is back to 0
    bool inEndOfFrame_ = false;
};

}  // namespace hb::engine
