/*
 * Computes the log file's path from $XDG_STATE_HOME and the home folder and makes its folder.
 * LogPath takes both as arguments and reads nothing else; PrepareLogPath reads the environment.
 */
#include "linux/LogLocation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quendrix::linuxqt {

std::string LogPath(const std::string& xdgStateHome, const std::string& home) {
  // Only an absolute value counts: "state" falls back to HOME/.local/state/quendrix/Quendrix.log,
  // and an empty home then gives a relative path.
  const std::filesystem::path stateHome = !xdgStateHome.empty() && xdgStateHome.front() == '/'
                                              ? std::filesystem::path(xdgStateHome)
                                              : std::filesystem::path(home) / ".local" / "state";
  return (stateHome / "quendrix" / "Quendrix.log").string();
}

std::string PrepareLogPath(const std::string& home) {
  const char* stateHome = std::getenv("XDG_STATE_HOME");
  const std::string path = LogPath(stateHome != nullptr ? stateHome : "", home);
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  return path;
}

}  // namespace quendrix::linuxqt
