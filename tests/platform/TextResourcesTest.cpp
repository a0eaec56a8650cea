/*
 * Checks that text resources are listed by file name without the extension, in sorted order, and
 * loaded by that name.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/TextResources.h"
#include "support/TempDir.h"

namespace hb {
namespace {

TEST(TextResources, NamesTheFilesWithItsExtension) {
    const testing::TempDir directory;
    directory.Write("heart.svg", "<svg/>");
    directory.Write("diamond.svg", "<svg/>");
    directory.Write("Balance.json", "{}");
    // A directory with a matching extension must not be listed.
    std::filesystem::create_directories(directory.Path() / "folder.svg");
    const TextResources art(directory.Path(), ".svg");
    EXPECT_EQ(art.Names(), (std::vector<std::string>{"diamond", "heart"}));
    EXPECT_EQ(art.Load("heart"), "<svg/>");
    // Without an extension argument the JSON files are listed. A missing directory gives an empty
    // list, not an exception.
    EXPECT_EQ(TextResources(directory.Path()).Names(), (std::vector<std::string>{"Balance"}));
    EXPECT_TRUE(TextResources(directory.Path() / "missing", ".svg").Names().empty());
}

}  // namespace
}  // namespace hb
