/*
 * Checks the log file's rotation, size cap and failure to open. Opening a log moves the last run's
 * file aside under a second name, replacing the one kept there before. Once a line would pass the
 * cap, one warning is written and the rest is dropped.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/LogFile.h"
#include "support/FileLines.h"
#include "support/TempDir.h"

namespace hb {
namespace {

TEST(LogFile, WritesLevelledLinesAndKeepsOnlyThePreviousRunsLog) {
    testing::TempDir dir;
    const std::filesystem::path data = dir.Path() / "data";
    // Each log is closed at the end of its round, so the next one rotates a finished file. The
    // third start overwrites the first run's log.
    for (const char* run : {"first", "second", "third"}) {
        LogFile log(data);
        log.Write(LogLevel::Info, std::string("[Run] ") + run);
        log.Write(LogLevel::Error, "[Run] failed");
    }
    EXPECT_EQ(FileLines(data / LogFile::FileName),
              (std::vector<std::string>{"info: [Run] third", "error: [Run] failed"}));
    EXPECT_EQ(FileLines(data / LogFile::PreviousFileName),
              (std::vector<std::string>{"info: [Run] second", "error: [Run] failed"}));
}

TEST(LogFile, AtItsCapOneWarningEndsTheFileAndLaterLinesAreDropped) {
    testing::TempDir dir;
    LogFile log(dir.Path(), 27);
    log.Write(LogLevel::Info, "0123456789");  // 17 bytes with the prefix and the line break
    log.Write(LogLevel::Info, "abc");         // 10 more: exactly the cap
    // Needs 8 bytes with none left, so the warning takes its place and itself runs past the cap.
    // The error after it is dropped too, whatever its level.
    log.Write(LogLevel::Info, "x");
    log.Write(LogLevel::Error, "y");
    // The log is still open here, so written lines must reach the file without waiting for its
    // close.
    EXPECT_EQ(
        FileLines(log.Path()),
        (std::vector<std::string>{"info: 0123456789", "info: abc",
                                  "warning: [Log] the log is full (27 bytes); later lines are dropped"}));
}

TEST(LogFile, ALogThatCannotBeOpenedThrowsNamingTheFile) {
    testing::TempDir dir;
    const std::filesystem::path notADirectory = dir.Write("file", "x");
    try {
        LogFile log(notADirectory);
        FAIL() << "opened";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(notADirectory.string()), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace hb
