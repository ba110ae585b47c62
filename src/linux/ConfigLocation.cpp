/*
 * Finds the configuration file's path on Linux. The process environment is read once into a
 * ConfigEnvironment. A file named after the executable plus ".INI" in the same folder wins;
 * otherwise the path lies under the XDG config home. ConfigArguments hands that path to the core
 * as its only argument when the user gave none.
 */
#include "linux/ConfigLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quendrix::linuxqt {
namespace {

std::string PortablePath(const std::string& executablePath) {
  const std::filesystem::path executable(executablePath);
  // The whole file name gets ".INI" appended, with no extension swapped: /opt/q/quendrix gives
  // /opt/q/quendrix.INI.
  return (executable.parent_path() / (executable.filename().string() + ".INI")).string();
}

// The XDG rule: a relative or empty $XDG_CONFIG_HOME is ignored.
std::filesystem::path ConfigHome(const ConfigEnvironment& environment) {
  if (!environment.xdgConfigHome.empty() && environment.xdgConfigHome.front() == '/') return environment.xdgConfigHome;
  return std::filesystem::path(environment.home) / ".config";
}

}  // namespace

ConfigEnvironment ConfigEnvironmentOfProcess() {
  ConfigEnvironment environment;
  if (const char* value = std::getenv("XDG_CONFIG_HOME")) environment.xdgConfigHome = value;
  // An empty HOME falls back to the password database; when both fail, home stays empty and the
  // default becomes the relative .config/quendrix/Quendrix.INI.
  if (const char* value = std::getenv("HOME"); value != nullptr && value[0] != '\0') {
    environment.home = value;
  } else if (const passwd* user = ::getpwuid(::getuid())) {
    environment.home = user->pw_dir;
  }
  return environment;
}

std::string DefaultConfigPath(const std::string& executablePath, const ConfigEnvironment& environment,
                              const std::function<bool(const std::string&)>& fileExists) {
  const std::string portable = PortablePath(executablePath);
  if (fileExists(portable)) return portable;
  return (ConfigHome(environment) / "quendrix" / "Quendrix.INI").string();
}

std::vector<std::string> ConfigArguments(const std::vector<std::string>& arguments, const std::string& executablePath,
                                         const ConfigEnvironment& environment,
                                         const std::function<bool(const std::string&)>& fileExists) {
  // An empty argument is never counted, as on Windows: the next one is taken.
  std::vector<std::string> given;
  // For example, {"", "x.ini"} gives {"x.ini"}, and {""} gives the default path.
  for (const std::string& argument : arguments)
    if (!argument.empty()) given.push_back(argument);
  if (!given.empty()) return given;
  const std::string path = DefaultConfigPath(executablePath, environment, fileExists);
  // The portable file's folder already exists, so only the conventional place needs its folder
  // made.
  if (path != PortablePath(executablePath)) {
    // A folder that cannot be made shows up as the core's write error.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  }
  return {path};
}

}  // namespace quendrix::linuxqt
