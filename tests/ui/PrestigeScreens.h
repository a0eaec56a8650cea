#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/tutorial/LogicChainFixture.h"
#include "ui/GuiScene.h"
#include "utils/Scheduler.h"

namespace hb::testing {

/// The real logic of the start-up chain (place p1 is the reset requirement) under a scene with the
/// flowers effect; the scheduler runs. The scene goes before the logic it holds.
class PrestigeScreens : public LogicChainFixture {
protected:
    void SetUp() override {
        LogicChainFixture::SetUp();
        balance->Common.PresigeFactor = 0.02;
        Run();
        Scheduler::Start();
        ui = std::make_unique<GuiScene>();
        ui->AddFlowers();
    }
    void TearDown() override {
        ui.reset();
        LogicChainFixture::TearDown();
    }

    LogicService& Logic() { return *ServiceHolder::Logic(); }
    /// Builds p1, which allows the reset, with soft currency earned on the way.
    void AllowReset() {
        Logic().CurrencyModule().Receive("Soft", 1e8);
        Build("p1");
    }
    void AdvanceMs(double ms) {
        clock->Advance(ms);
        Scheduler::DoUpdate();
    }

    std::unique_ptr<GuiScene> ui;
};

}  // namespace hb::testing
