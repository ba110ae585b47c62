#include "watcher/WatchProblems.h"

namespace quendrix {

std::vector<WatchProblem> FindWatchProblems(const WatchFacts& facts) {
  std::vector<WatchProblem> problems;
  if (facts.reach == DesktopReach::NoWindowSystem) problems.push_back(WatchProblem::NoWindowSystem);
  if (facts.reach == DesktopReach::NoWindowAccess) problems.push_back(WatchProblem::NoWindowAccess);
  if (facts.checkRate == 0) problems.push_back(WatchProblem::CheckRateZero);
  if (!facts.configWritable) problems.push_back(WatchProblem::SettingsNotSaved);
  if (!facts.logWritable) problems.push_back(WatchProblem::LogNotWritten);
  return problems;
}

std::string WatchProblemText(WatchProblem problem, bool german) {
  switch (problem) {
    case WatchProblem::NoWindowSystem:
      return german ? "\xC3\xBC" "berwacht nicht: kein Fenstersystem" : "not watching: no window system";
    case WatchProblem::NoWindowAccess:
      return german ? "\xC3\xBC" "berwacht nicht: kein Fensterzugriff" : "not watching: no access to windows";
    case WatchProblem::CheckRateZero:
      return german ? "\xC3\xBC" "berwacht nicht: \xC3\x9C" "berpr\xC3\xBC" "fungsrate 0" : "not watching: check rate 0";
    case WatchProblem::SettingsNotSaved:
      return german ? "Einstellungen nicht speicherbar" : "settings cannot be saved";
    case WatchProblem::LogNotWritten:
      return german ? "Protokoll nicht schreibbar" : "activity log cannot be written";
  }
  return {};
}

std::string WatchProblemDetail(WatchProblem problem, bool german) {
  if (problem != WatchProblem::NoWindowAccess) return WatchProblemText(problem, german);
  return german ? "\xC3\xBC" "berwacht nicht: dieser Desktop l\xC3\xA4sst Programme keine anderen Fenster sehen"
                : "not watching: this desktop does not let programs see other windows";
}

}  // namespace quendrix
