/*
 * Tests whole-file replacement and reading. Replace must put the new content in place completely
 * or leave the old entry as it was, and in both cases leave no temporary file beside it.
 */
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace hb {
namespace {

// Counts the direct entries, directories included, so a leftover temporary file shows up as a
// higher number.
std::size_t FilesIn(const std::filesystem::path& dir) {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
}

TEST(TextFile, ReplacesAWholeFileAndReadsItBack) {
    const testing::TempDir dir;
    const std::filesystem::path file = dir.Path() / "save.json";
    TextFile::Replace(file, "first");
    // The length 18 is 6 + 1 + 11, which carries the zero byte and the text after it.
    TextFile::Replace(file, std::string("second\0with a zero", 18));
    EXPECT_EQ(TextFile::Read(file), std::string("second\0with a zero", 18));
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(TextFile, AFailedReplaceLeavesTheOldFileAndNoTemporaryOne) {
    const testing::TempDir dir;
    const std::filesystem::path blocked = dir.Path() / "outbox";
    std::filesystem::create_directories(blocked / "in-the-way");  // rename cannot go over it
    try {
        TextFile::Replace(blocked, "text");
        FAIL() << "replaced a directory";
    } catch (const std::runtime_error& error) {
        // Only the start is compared, because the reason after the colon comes from the system.
        EXPECT_EQ(std::string(error.what()).rfind("cannot write " + blocked.string() + ": ", 0), 0u)
            << error.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "in-the-way"));
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
    EXPECT_THROW(TextFile::Read(dir.Path() / "missing"), std::runtime_error);
}

}  // namespace
}  // namespace hb
