#pragma once

#include <memory>
#include <string>

#include "core/data/PlayerState.h"

namespace hb {

/// The state loaded at start-up and whether the stored save had to be set aside.
struct LoadResult {
    std::shared_ptr<PlayerState> state;
    /// The stored save could not be read: `state` comes from a backup or is a new one, and the
    /// text was kept.
    bool recoveredFromError = false;
    /// Why, and where the unreadable text is kept; empty otherwise.
    std::string message;
    /// The preferences key now holding the unreadable text; empty otherwise.
    std::string backupKey;
    /// The backup `state` was read from; empty when the stored save read or none of them did.
    std::string restoredFrom;
};

}  // namespace hb
