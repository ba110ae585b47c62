#pragma once
// Where the activity log lies on Linux: $XDG_STATE_HOME/quendrix/Quendrix.log,
// ~/.local/state when that is unset or relative.
#include <string>

namespace quendrix::linuxqt {

std::string LogPath(const std::string& xdgStateHome, const std::string& home);

// The path for this process; its folder is made when missing. A folder that
// cannot be made shows up as a log that cannot be written.
std::string PrepareLogPath(const std::string& home);

}  // namespace quendrix::linuxqt
