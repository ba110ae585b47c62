#pragma once
// Splitting of the process's command line (GetCommandLineA) into arguments.
#include <string>
#include <string_view>
#include <vector>

namespace quendrix {

// The arguments after the program name. Every character up to and including
// the blank separates arguments; a double quotation mark opens or closes a
// stretch in which separators belong to the argument, and is dropped itself;
// a pair of quotation marks at the start of an argument is skipped, so that
// "" never counts as an argument of its own.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

}  // namespace quendrix
