#pragma once
// The autostart entry: a desktop entry in $XDG_CONFIG_HOME/autostart that
// starts the program at every login (the XDG autostart rule, which the
// desktops and most window-manager sessions follow).
#include <optional>
#include <string>

#include "linux/ConfigLocation.h"

namespace quendrix::linuxqt {

std::string AutostartEntryPath(const ConfigEnvironment& environment);

// The entry's text; `configPath` (absolute) is passed on when given.
std::string AutostartEntry(const std::string& executable, const std::optional<std::string>& configPath);

// One argument of a desktop entry's Exec key: quoted where it holds a
// character the key reserves, '%' doubled, and escaped as a string value.
std::string ExecArgument(const std::string& argument);

// Writes (on) or removes (off) the entry. Returns the exit code; `report` is
// what to tell the user, on standard output for 0 and standard error else.
int SetAutostart(bool on, const std::string& entryPath, const std::string& executable,
                 const std::optional<std::string>& configPath, std::string& report);

}  // namespace quendrix::linuxqt
