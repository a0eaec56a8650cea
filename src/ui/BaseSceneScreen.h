#pragma once

#include "ui/AbstractScreen.h"

namespace hb {

/// A screen that appears and disappears at once: Show activates its object and reports Shown,
/// Hide deactivates it and reports Hidden.
class BaseSceneScreen : public AbstractScreen {
public:
    void Show() override;
    void Hide() override;
};

}  // namespace hb
