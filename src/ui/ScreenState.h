#pragma once

namespace hb {

/// What a ScreenCall reports to its animated screen.
enum class ScreenState { Shown = 0, Hidden = 1 };

}  // namespace hb
