/*
 * Answers the command-line requests that print text and end. A parse error, help or version goes
 * straight to the console with its exit code. Listing windows instead runs a watcher in dry-run
 * mode, with a WindowList as its observer, and prints what it collected under a summary line.
 */
#include "shell/Commands.h"

#include "base/StringList.h"
#include "config/Configuration.h"
#include "watcher/Watcher.h"
#include "watcher/WindowList.h"

namespace quendrix {

std::optional<int> AnswerTextCommand(const ParsedOptions& parsed, OptionStyle style, std::string_view programName,
                                     Console& console) {
  // An error takes precedence over any command, so a help request on a bad command line still gets
  // the usage text and kUsageExitCode.
  if (!parsed.error.empty()) {
    console.Err(UsageErrorText(programName, parsed.error));
    return kUsageExitCode;
  }
  switch (parsed.options.command) {
    case ProgramCommand::Help: console.Out(HelpText(style, programName)); return 0;
    case ProgramCommand::Version: console.Out(VersionText()); return 0;
    default: return std::nullopt;
  }
}

namespace {

// Count(1, "entry", "entries") gives "1 entry"; 0 or 3 give "0 entries" and "3 entries".
std::string Count(int count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

}  // namespace

int ListWindows(Desktop& desktop, FileSystem& files, const std::string& iniPath,
                Console& console) {
  StringList opCodes;
  StringList titles;
  // The lists are counted either way; fileThere only chooses the wording of the first line.
  const bool fileThere = ReadEntries(files, iniPath, opCodes, titles);
  Watcher watcher(desktop, OsVersion{}, opCodes, titles);
  WindowList list;
  // The observer is set before DryRun, so the list receives every window the check examines.
  watcher.SetObserver(&list);
  watcher.DryRun();

  std::string text = fileThere ? Count(opCodes.Count(), "entry", "entries") + " from " + iniPath + "\n"
                               : "No file " + iniPath + " yet: the " + Count(opCodes.Count(), "default entry", "default entries") +
                                     " that a first start writes there\n";
  text += list.Text();
  text += Count(list.Windows(), "window", "windows") + ", " + std::to_string(list.MatchedWindows()) +
          " matched by an entry; nothing was done to any of them.\n";
  console.Out(text);
  return 0;
}

}  // namespace quendrix
