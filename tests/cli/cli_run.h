#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_main.h"

namespace xuanhao::testing_support {

// What the command line printed, and its exit status.
struct Printed {
    int status;
    std::string out, err;
};

// Runs the command line with `args` after its name, `input` on standard input.
inline Printed Cli(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), "xuanhao-cli");
    std::vector<const char*> argv;
    argv.reserve(args.size());
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = CliMain(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace xuanhao::testing_support
