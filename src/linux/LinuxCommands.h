#pragma once
// The command line on Linux: the commands that do one thing and end (help,
// version, a wrong command line, the window list, the autostart entry) run
// before Qt starts, so that they need no display but the list's.
#include <optional>
#include <string>
#include <vector>

#include "base/ProgramOptions.h"

namespace quendrix::linuxqt {

// The exit code of a command that was run; nullopt when the program is to watch.
std::optional<int> RunCommandLineCommand(const ParsedOptions& parsed);

// The arguments the core reads the configuration file's path from: the file
// named on the command line, made absolute, or none.
std::vector<std::string> ConfigFileArguments(const ProgramOptions& options);

}  // namespace quendrix::linuxqt
