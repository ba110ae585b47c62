#pragma once
// What keeps the watch from doing its whole job, told where the user looks:
// after the tooltip's state and in the Info box. Texts are short, as the
// tooltip shows at most 62 characters.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Desktop.h"

namespace quendrix {

enum class WatchProblem {
  NoWindowSystem,    // not watching: no display reached
  NoWindowAccess,    // not watching: the desktop hides other programs' windows
  CheckRateZero,     // not watching: the check timer never fires
  SettingsNotSaved,  // watching, but the configuration file cannot be written
  LogNotWritten,     // watching, but the activity log cannot be written
};

struct WatchFacts {
  DesktopReach reach = DesktopReach::AllWindows;
  std::uint32_t checkRate = 1000;
  bool configWritable = true;
  bool logWritable = true;
};

// Most serious first: the tooltip has room for the first one only.
std::vector<WatchProblem> FindWatchProblems(const WatchFacts& facts);

// English, or German when `german`; UTF-8.
std::string WatchProblemText(WatchProblem problem, bool german);
// The same, said in full where there is room (the Info box).
std::string WatchProblemDetail(WatchProblem problem, bool german);

}  // namespace quendrix
