#pragma once

#include "initialization/IInitTask.h"

namespace hb {

/// Start-up step: starts the social SDK without waiting for its answer. Installs the local
/// stand-in in the data directory unless an SDK is installed already.
class InitSocialSdk : public IInitTask {
public:
    void Start() override;
};

}  // namespace hb
