/*
 * Ties a controller to the engine's layout pass while it is enabled, and compares a remembered
 * object version and size with the current ones to tell whether it must run again.
 */
#include "engine/layout/LayoutController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

void LayoutController::OnEnable() {
    if (Object().IsUi()) {
        // Starts stale, so the next pass runs it even if version and size still match the last
        // settled values.
        stale_ = true;
        GetEngine().Layouts().Add(*this);
    }
}

void LayoutController::OnDisable() { GetEngine().Layouts().Remove(*this); }

bool LayoutController::NeedsLayout() const {
    return stale_ || Object().LayoutVersion() != settledVersion_ || Object().Layout().Size() != settledSize_;
}

void LayoutController::Settle() {
    stale_ = false;
    settledVersion_ = Object().LayoutVersion();
    settledSize_ = Object().Layout().Size();
}

}  // namespace hb::engine
