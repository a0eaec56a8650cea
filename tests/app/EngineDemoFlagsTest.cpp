/*
 * Checks that the engine demo's flags (frames, screenshot, page and window size) reach their
 * CommandLine fields and that unusable values or combinations throw CommandLineError.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace hb {
namespace {

TEST(EngineDemoFlags, ParseAndRefuse) {
    const CommandLine demo =
        CommandLine::Parse({"--engine-demo", "--frames", "30", "--screenshot", "out.png"});
    EXPECT_TRUE(demo.EngineDemo);
    EXPECT_EQ(demo.Frames, 30);
    EXPECT_EQ(demo.Screenshot, "out.png");
    const CommandLine gallery = CommandLine::Parse({"--engine-demo", "--page", "3", "--window", "960x540"});
    EXPECT_EQ(gallery.Page, 3);
    EXPECT_EQ(gallery.WindowWidth, 960);
    EXPECT_EQ(gallery.WindowHeight, 540);
    // A window needs exactly two numbers around one x, and 32x540 shows that a well-formed size
    // can still be refused. Frames must be a whole number above 0, so 2.5 fails as "many" does.
    const std::vector<std::vector<std::string>> refused = {
        {"--page", "0"},           {"--window", "960"},
        {"--window", "960x"},      {"--window", "32x540"},
        {"--window", "960x540x2"}, {"--engine-demo", "--screenshot", "out.png"},  // no frame to save
        {"--frames", "0"},         {"--frames", "-3"},
        {"--frames", "2.5"},       {"--frames", "many"},
    };
    for (const auto& args : refused) {
        SCOPED_TRACE(args.back());
        EXPECT_THROW(CommandLine::Parse(args), CommandLineError);
    }
}

}  // namespace
}  // namespace hb
