/*
 * Keeps the latest prestige payout as formatted text and leads back to the main screen.
 */
#include "ui/RebornResultsModel.h"

#include "core/text/Formatter.h"
#include "ui/MainScreenModel.h"
#include "ui/SimpleGuiManager.h"

namespace hb {
namespace {

constexpr int AmountLength = 5;  // characters of the amount before its power suffix

}  // namespace

RebornResultsModel::RebornResultsModel(LogicService& logic, SimpleGuiManager& guiManager)
    : _guiManager(guiManager), _transition(guiManager) {
    // The handler writes _collected, which is declared before _lastPrestige and therefore
    // destroyed after it.
    _lastPrestige = logic.LastPrestige().Subscribe(
        [this](const double& earned) { _collected.Set(Formatter::FormatPrice(earned, AmountLength)); });
}

void RebornResultsModel::GotIt() {
    _transition.Run([this] { _guiManager.Show<MainScreenModel>(false); });
}

}  // namespace hb
