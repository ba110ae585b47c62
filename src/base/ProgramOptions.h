#pragma once
// The program's command line: an optional configuration file (the first
// argument that is no option, as it always was) and the options that make the
// program do one thing and end instead of watching.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendrix {

enum class ProgramCommand { Watch, List, Help, Version, Autostart };

// Posix: options begin with "-"; the autostart entry is offered.
// Windows: "/list" is taken as well as "--list".
enum class OptionStyle { Posix, Windows };

struct ProgramOptions {
  ProgramCommand command = ProgramCommand::Watch;
  std::optional<std::string> configPath;
  bool autostartOn = false;  // with ProgramCommand::Autostart
};

struct ParsedOptions {
  ProgramOptions options;
  std::string error;  // empty when the command line is right
};

// Options of the window toolkit that the program lets through: for an
// argument, the number of values that follow it, or nullopt when it is none.
using ToolkitOptions = std::function<std::optional<int>(std::string_view argument)>;

// `arguments` are those after the program name. Empty arguments are not
// counted. Arguments after the first file are ignored.
ParsedOptions ParseProgramOptions(const std::vector<std::string>& arguments, OptionStyle style,
                                  const ToolkitOptions& toolkit = {});

// The exit code of a command line that is wrong.
constexpr int kUsageExitCode = 2;

std::string HelpText(OptionStyle style, std::string_view programName);
std::string VersionText();
// Names the fault and where help is found; ends with a line break.
std::string UsageErrorText(std::string_view programName, std::string_view error);

}  // namespace quendrix
