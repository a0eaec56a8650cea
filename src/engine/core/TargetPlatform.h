#pragma once

#include <cstdint>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace hb::engine {

/// The kind of system the game runs on, for the rules that differ between phones and desktops.
enum class TargetPlatform : std::uint8_t { Desktop, Android, Ios };

/// The system this build is for.
constexpr TargetPlatform BuildTargetPlatform() {
#if defined(__ANDROID__)
    return TargetPlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return TargetPlatform::Ios;
#else
    return TargetPlatform::Desktop;
#endif
}

constexpr bool IsPhone(TargetPlatform platform) { return platform != TargetPlatform::Desktop; }

}  // namespace hb::engine
