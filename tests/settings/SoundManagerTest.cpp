/*
 * Tests SoundManager with its real pool, factory and settings, on a clock that moves only when
 * told to and an audio source that records plays instead of sounding. A Play call takes a player
 * out of the pool, and its return is scheduled for later, so pool counts change only after
 * AdvanceMs. The tests compare the recorded plays with the number of idle players.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/data/MasterVolume.h"
#include "settings/SoundManager.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

using SoundType = SoundTypes::SoundType;

/// Plays while the clock is inside the clip.
class FakeAudioSource : public IAudioSource {
public:
    struct Played {
        int clip;
        float volume;
        float pitch;
    };
    // Keeps references to the clock and the list, so both must outlive every source the pool
    // creates.
    FakeAudioSource(const ITimeUtils& clock, std::vector<Played>& plays) : _clock(clock), _plays(plays) {}
    void Play(const AudioClip& clip, float volume, float pitch) override {
        _plays.push_back({clip.id, volume, pitch});
        // Clip lengths are in seconds and the clock in milliseconds: a 2 s clip started at
        // 1,000,000 ends at 1,002,000. Pitch does not shorten it.
        _endMs = _clock.Now() + clip.length * 1000.0;
    }
    void Stop() override { _endMs = 0; }
    // At the exact end time the clip no longer plays, and the zero set by Stop lies before any
    // time on this clock.
    bool IsPlaying() const override { return _clock.Now() < _endMs; }

private:
    const ITimeUtils& _clock;
    std::vector<Played>& _plays;
    double _endMs = 0;
};

class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override {
        Scheduler::Reset();
        Scheduler::Init(clock);
        Scheduler::Start();
    }
    void TearDown() override {
        // Pending returns are dropped before the members they work on are destroyed. The volume is
        // also shared by the process, and one test mutes it.
        Scheduler::Reset();
        MasterVolume::Set(1);
    }
    // The clock moves first, so the update sees the new time and runs what has come due.
    void AdvanceMs(double ms) {
        clock.Advance(ms);
        Scheduler::DoUpdate();
    }

    // Declaration order matters: each member below is built from earlier ones, and destruction
    // runs the other way.
    ManualTimeUtils clock{1'000'000};
    std::vector<FakeAudioSource::Played> plays;
    // Collect is listed twice on purpose; clip 1 must win over clip 9.
    Settings settings{
        {{SoundType::Collect, {1, 2.f}}, {SoundType::Success, {2, 0.5f}}, {SoundType::Collect, {9, 1.f}}},
        [this] { return std::make_unique<FakeAudioSource>(clock, plays); }};
    SoundPlayerPool pool{settings};
    SoundPlayerFactory factory{pool};
    std::shared_ptr<SettingsData> settingsData = std::make_shared<SettingsData>();
    SoundManager sounds{factory, settingsData};
};

TEST_F(SoundManagerTest, PlaysTheFirstClipOfTheKindAtTheDefaultVolume) {
    sounds.Play(SoundType::Collect, 1.25f, false);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, 1);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.25f);
    EXPECT_EQ(pool.IdleCount(), SoundPlayerPool::InitialSize - 1);
}

TEST_F(SoundManagerTest, SameKindTwiceStartsTwoPlayersUnlessUniqueWhileOneStillPlays) {
    sounds.Play(SoundType::Collect, 1, false);
    sounds.Play(SoundType::Collect, 1, false);
    EXPECT_EQ(plays.size(), 2u);

    sounds.Play(SoundType::Collect, 1, true);
    EXPECT_EQ(plays.size(), 2u);
    // After 2000 ms the players have finished but are not back in the pool, which takes 3000 ms.
    // The unique check therefore depends on sound still playing.
    AdvanceMs(2000);  // the clips have ended
    sounds.Play(SoundType::Collect, 1, true);
    EXPECT_EQ(plays.size(), 3u);
}

TEST_F(SoundManagerTest, SoundOffCreatesNoPlayerAndMutesTheMasterVolume) {
    settingsData->SetsfxState(false);
    EXPECT_EQ(MasterVolume::Get(), 0.f);
    sounds.Play(SoundType::Collect, 1, false);
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(pool.IdleCount(), SoundPlayerPool::InitialSize);

    settingsData->SetsfxState(true);
    EXPECT_EQ(MasterVolume::Get(), 1.f);
}

TEST_F(SoundManagerTest, APlayerGoesBackToThePoolAfterOneAndAHalfClipLengths) {
    sounds.Play(SoundType::Collect, 1, false);  // a 2 s clip
    // One and a half times 2 s is 3000 ms, so one millisecond earlier the player is still out.
    AdvanceMs(2999);
    EXPECT_EQ(pool.IdleCount(), SoundPlayerPool::InitialSize - 1);
    AdvanceMs(1);
    EXPECT_EQ(pool.IdleCount(), SoundPlayerPool::InitialSize);
}

TEST_F(SoundManagerTest, StopReturnsThePlayersOfTheKindAfterTheFade) {
    sounds.Play(SoundType::Collect, 1, false);
    sounds.Stop(SoundType::Collect, 0.5f);
    // The 0.5 s fade ends here, well before the ordinary return at 3000 ms.
    AdvanceMs(500);
    EXPECT_EQ(pool.IdleCount(), SoundPlayerPool::InitialSize);
    AdvanceMs(5000);  // the earlier return was replaced, nothing comes back twice
    EXPECT_EQ(pool.IdleCount(), SoundPlayerPool::InitialSize);
}

TEST_F(SoundManagerTest, ThePoolGrowsWhenEveryPlayerIsBusy) {
    for (std::size_t i = 0; i < SoundPlayerPool::InitialSize + 2; ++i) {
        sounds.Play(SoundType::Success, 1, false);
    }
    EXPECT_EQ(pool.Size(), SoundPlayerPool::InitialSize + 2);
    // Success lasts 0.5 s, so its players return after 750 ms. The two extra ones stay in the
    // pool.
    AdvanceMs(750);
    EXPECT_EQ(pool.IdleCount(), SoundPlayerPool::InitialSize + 2);
}

TEST_F(SoundManagerTest, AKindWithoutAClipFailsToStart) {
    EXPECT_THROW(sounds.Play(SoundType::Buyed, 1, false), std::out_of_range);
    // The failed start must not cost the pool a player.
    EXPECT_EQ(pool.IdleCount(), SoundPlayerPool::InitialSize);
}

}  // namespace
}  // namespace hb
