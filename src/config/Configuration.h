#pragma once
// The operation entries and the two timings, moved between memory and the
// configuration file.
#include <cstdint>
#include <functional>
#include <string>

#include "base/StringList.h"
#include "platform/FileSystem.h"
#include "platform/System.h"
#include "ui/Timer.h"

namespace quendrix {

// What the routines work on; the shell fills it with its own state.
struct ConfigContext {
  StringList& OpCodes;
  StringList& Titles;
  std::int32_t& StartDelay;
  Timer& Timer1;
  Timer& starttimer;
  FileSystem& Files;
  std::function<void()> UpdateToolTip;
  // Whether the last save wrote the file; the tooltip and the Info box say
  // so while it did not.
  bool& FileWritable;
};

// Writes the defaults first when no file stands at the path, then loads the
// timings and the entries and refreshes the tooltip. Defaults that cannot be
// written stay in memory and arm the timers as a loaded file would; the write
// error is raised after that.
void LoadConfig(ConfigContext& c, const std::string& path);
// Writes the entries anew and both timings; other sections and keys stay.
void SaveConfig(ConfigContext& c, const std::string& path);
// Whether windows are checked as soon as the platform reports them, besides
// the tick: [Control] Instant, on unless it is 0. Neither the dialog nor the
// default file knows the key; a save leaves it as it stands.
bool ReadInstant(FileSystem& files, const std::string& path);
// Installs the default entries and start delay in memory and saves them.
void WriteDefaultConfig(ConfigContext& c, const std::string& path);

// The entries of the file at the path, read as LoadConfig reads them, or the
// default entries when there is no file there. Writes nothing and touches no
// timer. False when there was no file.
bool ReadEntries(FileSystem& files, const std::string& path, StringList& opCodes,
                 StringList& titles);
// Section "Control", key "Log": the activity log is wanted unless it is 0.
bool ActivityLogWanted(FileSystem& files, const std::string& path);

// The configuration file's full path: the first command-line argument, or the
// program's own path with the extension ".INI"; when that folder cannot be
// written, the platform's per-user place where it has one.
std::string ResolveIniPath(System& system, FileSystem& files);

}  // namespace quendrix
