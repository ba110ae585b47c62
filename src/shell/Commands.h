#pragma once
// The commands of the command line that do one thing and end, answered the
// same way on every platform.
#include <optional>
#include <string>
#include <string_view>

#include "base/ProgramOptions.h"
#include "platform/Console.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"

namespace quendrix {

// A wrong command line (exit code 2), --help and --version (0). Nullopt for
// the commands that need more than text: watching, the list, autostart.
std::optional<int> AnswerTextCommand(const ParsedOptions& parsed, OptionStyle style, std::string_view programName,
                                     Console& console);

// The tester: every window a check would examine with the entries of the
// configuration file at `iniPath` (the default entries when there is none;
// nothing is written), and what each matching entry would do to it, as at a
// fresh start. Acts on no window. Returns the exit code, 0.
int ListWindows(Desktop& desktop, FileSystem& files, const std::string& iniPath,
                Console& console);

}  // namespace quendrix
