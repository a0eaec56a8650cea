/*
 * Checks how InitTaskRuner chains tasks: the Done event of one starts the next, and the last one
 * raises Initialized. RecordingTask writes its name to a shared log when it starts, and Chain adds
 * "Initialized" to the same log, so one list shows the order of the whole run. Tasks complete
 * inside Start, so the chain has run as far as it can when StartInit returns.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "initialization/InitTaskRuner.h"

namespace hb {
namespace {

// Records its name when started; completes `completions` times inside Start, or throws.
class RecordingTask : public IInitTask {
public:
    // The log is held by reference and must outlive the task; the name is moved into the task's
    // own copy.
    RecordingTask(std::string name, std::vector<std::string>& log, int completions = 1, bool fails = false)
        : _name(std::move(name)), _log(log), _completions(completions), _fails(fails) {}

    void Start() override {
        _log.push_back(_name);
        if (_fails) {
            // Thrown after the name is logged and before any Complete, so a failing task shows up
            // in the log but raises no Done.
            throw std::runtime_error(_name + " failed");
        }
        for (int i = 0; i < _completions; ++i) {
            Complete();
        }
    }

private:
    std::string _name;
    std::vector<std::string>& _log;
    int _completions;
    bool _fails;
};

struct Chain {
    // Declared before the runner, so it is destroyed after the tasks that refer to it.
    std::vector<std::string> log;
    InitTaskRuner runner;

    Chain() {
        // The handler captures this, so a Chain must stay at the address where it was built.
        runner.Initialized.Add([this] { log.push_back("Initialized"); });
    }
    void Add(const std::string& name, int completions = 1, bool fails = false) {
        runner.AddTask(std::make_unique<RecordingTask>(name, log, completions, fails));
    }
};

TEST(InitTaskRuner, RunsEachTaskAfterThePreviousCompletesThenRaisesInitialized) {
    // In the last row t0's first completion runs t1, which raises Initialized once. The second
    // completion runs t1 again, and with two subscriptions that run raises it twice: three in
    // total. With no tasks, StartInit raises it at once.
    const struct {
        const char* what;
        std::vector<int> completions;  // per task; 0: never completes
        std::vector<std::string> want;
    } cases[] = {
        {"no tasks", {}, {"Initialized"}},
        {"all complete", {1, 1, 1}, {"t0", "t1", "t2", "Initialized"}},
        {"second never completes", {1, 0, 1}, {"t0", "t1"}},
        // t1 starts twice and so subscribes twice: its second completion calls both handlers.
        {"first completes twice", {2, 1}, {"t0", "t1", "Initialized", "t1", "Initialized", "Initialized"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Chain chain;
        for (std::size_t i = 0; i < c.completions.size(); ++i) {
            std::string name = "t";
            name += std::to_string(i);  // not "t" + ...: g++ 12 warns falsely on that form
            chain.Add(name, c.completions[i]);
        }
        chain.runner.StartInit();
        EXPECT_EQ(chain.log, c.want);
    }
}

TEST(InitTaskRuner, AnErrorOfALaterTaskStopsTheChainAndLeavesStartInit) {
    Chain chain;
    chain.Add("t0");
    chain.Add("t1");
    chain.Add("t2", 1, true);
    chain.Add("t3");
    // t2 starts from inside t1's Done, an event call; the error must still reach the caller.
    EXPECT_THROW(
        {
            try {
                chain.runner.StartInit();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "t2 failed");
                // Rethrown so that the outer EXPECT_THROW still sees the error after its text is
                // checked.
                throw;
            }
        },
        std::runtime_error);
    // t2 is listed because it logs before it throws; t3 and "Initialized" must be missing.
    EXPECT_EQ(chain.log, (std::vector<std::string>{"t0", "t1", "t2"}));
}

TEST(InitTaskRuner, IsDoneTurnsTrueBeforeDoneIsRaised) {
    std::vector<std::string> log;
    RecordingTask task("t", log);
    bool doneSeenInHandler = false;
    task.Done().Add([&] { doneSeenInHandler = task.IsDone(); });
    EXPECT_FALSE(task.IsDone());
    task.Start();
    EXPECT_TRUE(doneSeenInHandler);
    EXPECT_TRUE(task.IsDone());
}

}  // namespace
}  // namespace hb
