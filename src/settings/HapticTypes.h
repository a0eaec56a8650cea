#pragma once

namespace hb {

/// The haptics library's kinds of feedback.
enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

}  // namespace hb
