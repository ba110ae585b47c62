#include "base/CommandLine.h"

#include <utility>

namespace quendrix {
namespace {

bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::size_t SkipToArgument(std::string_view line, std::size_t at) {
  for (;;) {
    while (at < line.size() && IsSeparator(line[at])) ++at;
    if (line.substr(at, 2) != "\"\"") return at;
    at += 2;
  }
}

// Reads one argument starting at `at`; returns the position after it.
std::size_t ReadArgument(std::string_view line, std::size_t at, std::string& argument) {
  bool quoted = false;
  for (; at < line.size() && (quoted || !IsSeparator(line[at])); ++at) {
    if (line[at] == '"')
      quoted = !quoted;
    else
      argument += line[at];
  }
  return at;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> arguments;
  std::size_t at = SkipToArgument(commandLine, 0);
  while (at < commandLine.size()) {
    std::string argument;
    at = SkipToArgument(commandLine, ReadArgument(commandLine, at, argument));
    // An argument that comes out empty (a lone quotation mark) is not counted
    // either, or it would name the current directory as the configuration file.
    if (!argument.empty() || arguments.empty()) arguments.push_back(std::move(argument));
  }
  if (!arguments.empty()) arguments.erase(arguments.begin());  // the program name
  return arguments;
}

}  // namespace quendrix
