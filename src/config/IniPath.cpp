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

}  // namespace

std::string ResolveIniPath(System& system) {
  const std::vector<std::string> arguments = system.Arguments();
  const std::string path = arguments.empty() ? WithIniExtension(system.ModuleFileName()) : arguments.front();
  return system.FullPath(path);
}

}  // namespace quendrix
