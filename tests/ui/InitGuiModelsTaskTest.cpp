#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/headless/HeadlessEngine.h"
#include "ui/InitGuiModelsTask.h"

namespace hb {
namespace {

// The whole task runs in the start-up chain of tests/scene/GameStartTest.
TEST(InitGuiModelsTask, NeedsAScreenManagerInTheScene) {
    engine::HeadlessEngine headless;
    headless.engine.GetScene().CreateObject("Game");
    InitGuiModelsTask task(headless.engine.GetScene());
    EXPECT_THROW(task.Start(), std::logic_error);
    EXPECT_FALSE(task.IsDone());
}

}  // namespace
}  // namespace hb
