#pragma once
// The command line of Quendrix.exe: the commands that do one thing and end
// (a wrong command line, help, version, the window list), and the
// configuration file the tray program is to use.
#include <optional>
#include <string>
#include <vector>

#include "base/ProgramOptions.h"

namespace quendrix::win32 {

// The process's arguments after the program name.
std::vector<std::string> ProcessArguments();

// The exit code of a command that was answered; nullopt to go on watching.
// The text goes to the standard handles or the starting console; without
// either it is shown in a message box.
std::optional<int> RunCommandLineCommand(const ParsedOptions& parsed);

// The arguments the tray program takes its configuration file from.
std::vector<std::string> ConfigFileArguments(const ProgramOptions& options);

}  // namespace quendrix::win32
