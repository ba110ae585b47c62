#include <string>
#include <vector>

#include "config/Configuration.h"

namespace quendrix {
namespace {

// The extension begins at the last "." after the last directory separator and
// the last drive colon; a path without one gets ".INI" appended. "/" separates
// directories too, on Windows as elsewhere.
std::string WithIniExtension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t separator = path.find_last_of("\\/:");
  const bool hasExtension = dot != std::string::npos && (separator == std::string::npos || dot > separator);
  return (hasExtension ? path.substr(0, dot) : path) + ".INI";
}

std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? std::string(".") : path.substr(0, separator + 1);
}

}  // namespace

// A program installed where users may not write (Program Files) keeps each
// user's settings in that user's own place, as portable tools do; a program
// in a folder of its own keeps them beside itself.
std::string ResolveIniPath(System& system, FileSystem& files) {
  const std::vector<std::string> arguments = system.Arguments();
  if (!arguments.empty()) return system.FullPath(arguments.front());
  const std::string besideProgram = system.FullPath(WithIniExtension(system.ModuleFileName()));
  if (files.CanCreateFileIn(FolderOf(besideProgram))) return besideProgram;
  const std::string perUser = system.PerUserConfigPath();
  return perUser.empty() ? besideProgram : perUser;
}

}  // namespace quendrix
