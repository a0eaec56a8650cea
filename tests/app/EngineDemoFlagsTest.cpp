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
    const std::vector<std::vector<std::string>> refused = {
        {"--engine-demo", "--screenshot", "out.png"},  // no frame to save
        {"--frames", "0"},
        {"--frames", "-3"},
        {"--frames", "2.5"},
        {"--frames", "many"},
    };
    for (const auto& args : refused) {
        SCOPED_TRACE(args.back());
        EXPECT_THROW(CommandLine::Parse(args), CommandLineError);
    }
}

}  // namespace
}  // namespace hb
