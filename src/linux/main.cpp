/*
 * Starts the Linux program: the command line is parsed first, and a command-line command returns
 * its exit code before any Qt object exists. Otherwise the Qt application, the platform built from
 * the configuration options, and the shared program run in turn.
 */
#include <QApplication>
#include <string>
#include <vector>

#include "base/ProgramOptions.h"
#include "linux/LinuxCommands.h"
#include "linux/LinuxPlatform.h"
#include "linux/QtOptions.h"
#include "shell/Program.h"

int main(int argc, char* argv[]) {
  using namespace quendrix;
  // Qt's own options (-display, ...) pass the program's parsing untouched.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const ParsedOptions parsed = ParseProgramOptions(arguments, OptionStyle::Posix, linuxqt::QtOptionValues);
  if (const auto code = linuxqt::RunCommandLineCommand(parsed)) return *code;

  QApplication qtApplication(argc, argv);
  linuxqt::LinuxPlatform platform(linuxqt::ConfigFileArguments(parsed.options));
  return RunProgram(platform);
}
