#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/data/DataReader.h"
#include "core/data/PlayerState.h"
#include "platform/SqlitePreferencesStore.h"

namespace hb::testing {

/// The store of the data directory a run of the game binary played on.
inline SqlitePreferencesStore StoreIn(const std::filesystem::path& dataDir) {
    return SqlitePreferencesStore(dataDir / SqlitePreferencesStore::FileName);
}

/// The player state saved there; a failure, and a state read from "{}", when there is none.
inline PlayerState SavedStateIn(const std::filesystem::path& dataDir) {
    const std::optional<std::string> text = StoreIn(dataDir).Get(DataReader::STATE_KEY);
    EXPECT_TRUE(text) << "no save in " << dataDir;
    return DataReader::GetObject<PlayerState>(text.value_or("{}"), DataReader::STATE_KEY);
}

}  // namespace hb::testing
