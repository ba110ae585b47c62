/*
 * Runs the command-line commands that finish on their own, writing to the standard streams: the
 * shared text commands first, then the window list and the autostart entry. A configuration path
 * given on the command line is made absolute here, so the list, the autostart entry and the core
 * all name the same file whatever the working directory later is.
 */
#include "linux/LinuxCommands.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "linux/Autostart.h"
#include "linux/ConfigLocation.h"
#include "linux/X11Desktop.h"
#include "platform/Console.h"
#include "posix/PosixFileSystem.h"
#include "shell/Commands.h"

namespace quendrix::linuxqt {
namespace {

// A Console on stdout and stderr; writing by the view's size needs no terminating zero in the
// text.
class StandardStreams : public Console {
 public:
  void Out(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), stdout); }
  void Err(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), stderr); }
};

// Falls back to the bare program name when /proc/self/exe cannot be read.
std::string Executable() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("quendrix") : executable.string();
}

// An absent path stays absent, and a path that cannot be made absolute is kept as given.
std::optional<std::string> Absolute(const std::optional<std::string>& path) {
  if (!path) return std::nullopt;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(*path, error);
  return error ? *path : absolute.lexically_normal().string();
}

int ListOnDisplay(const ProgramOptions& options, Console& console) {
  X11Desktop desktop;
  if (!desktop.Connected()) {
    console.Err("quendrix: cannot open the X display; --list lists the windows of $DISPLAY\n");
    return 1;
  }
  PosixFileSystem files;
  // A --config path wins; otherwise the default is chosen from the executable, the environment and
  // which files exist, asked through the same file system that ListWindows then reads.
  const std::string path =
      options.configPath ? *Absolute(options.configPath)
                         : DefaultConfigPath(Executable(), ConfigEnvironmentOfProcess(),
                                             [&files](const std::string& file) { return files.FileExists(file); });
  return ListWindows(desktop, files, path, console);
}

int Autostart(const ProgramOptions& options, Console& console) {
  std::string report;
  const int code = SetAutostart(options.autostartOn, AutostartEntryPath(ConfigEnvironmentOfProcess()), Executable(),
                                Absolute(options.configPath), report);
  // Success text goes to stdout and failure text to stderr, matching the exit code.
  if (code == 0)
    console.Out(report);
  else
    console.Err(report);
  return code;
}

}  // namespace

std::optional<int> RunCommandLineCommand(const ParsedOptions& parsed) {
  StandardStreams console;
  if (const auto code = AnswerTextCommand(parsed, OptionStyle::Posix, "quendrix", console)) return code;
  switch (parsed.options.command) {
    case ProgramCommand::List: return ListOnDisplay(parsed.options, console);
    case ProgramCommand::Autostart: return Autostart(parsed.options, console);
    // Any other command means the program is to watch, so the caller goes on to start Qt.
    default: return std::nullopt;
  }
}

std::vector<std::string> ConfigFileArguments(const ProgramOptions& options) {
  if (!options.configPath) return {};
  return {*Absolute(options.configPath)};
}

}  // namespace quendrix::linuxqt
