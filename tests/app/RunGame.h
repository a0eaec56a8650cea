#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include "support/TempDir.h"

namespace hb {

/// What a run of the game binary gave back.
struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built game with `args` (paths here need no quoting) and collects its output. `prefix`
// goes before the game in the shell command: a change of folder, variables, a wrapper.
inline RunResult RunGame(const std::string& args, const testing::TempDir& scratch,
                         const std::string& prefix = "") {
    const std::filesystem::path errFile = scratch.Path() / "stderr.txt";
    const std::string command =
        prefix + std::string(HEARTBLOOM_BINARY) + " " + args + " 2>" + errFile.string();
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return result;
    }
    std::array<char, 4096> buffer;
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.out.append(buffer.data(), read);
    }
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream err;
    err << std::ifstream(errFile).rdbuf();
    result.err = err.str();
    return result;
}

}  // namespace hb
