#pragma once

#include "initialization/IInitTask.h"

namespace hb {

/// Start-up step: starts the attribution SDK with the build's developer key. Any failure of
/// the SDK calls is swallowed; the step always completes. Installs the local stand-in in the
/// data directory unless an SDK is installed already.
class InitAttributionSdk : public IInitTask {
public:
    static constexpr const char* BUNDLE_ID = "com.heartbloom.game";
    /// The object that receives the SDK's answers.
    static constexpr const char* CallbackObject = "AttributionCallbacks";

    void Start() override;

private:
    static void StartSdk();
};

}  // namespace hb
