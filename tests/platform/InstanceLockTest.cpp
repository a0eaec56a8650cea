/*
 * Checks that one data directory serves one running copy at a time. The preferences store holds
 * the lock for as long as it lives, so a bare lock and a second store are both refused until the
 * first store is destroyed.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/InstanceLock.h"
#include "platform/SqlitePreferencesStore.h"
#include "support/TempDir.h"

namespace hb {
namespace {

TEST(InstanceLock, ASecondCopyIsRefusedUntilTheFirstLetsGo) {
    const hb::testing::TempDir dir;
    auto first = SqlitePreferencesStore::OpenInDirectory(dir.Path());
    try {
        InstanceLock second(dir.Path());
        FAIL() << "two copies hold " << dir.Path();
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "another Heartbloom is running with " + dir.Path().string());
    }
    EXPECT_THROW(SqlitePreferencesStore::OpenInDirectory(dir.Path()), std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(InstanceLock{dir.Path()});
}

}  // namespace
}  // namespace hb
