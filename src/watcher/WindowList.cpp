#include "watcher/WindowList.h"

#include "watcher/Describe.h"
#include "watcher/Operations.h"

namespace quendrix {

void WindowList::WindowExamined(WindowHandle window, std::string_view title) {
  ++windows_;
  text_ += HexHandle(window) + ' ' + (title.empty() ? std::string("(no title)") : Quoted(title)) + '\n';
}

void WindowList::EntryMatched(const EntryMatch& match) {
  if (!anyMatched_ || lastMatched_ != match.window) ++matchedWindows_;
  anyMatched_ = true;
  lastMatched_ = match.window;
  text_ += "    entry " + std::to_string(match.entry + 1) + ' ' + Quoted(match.fragment) + " [" +
           std::string(match.letters) + "]: " +
           (match.applied ? DescribeOperations(match.letters) : "nothing, already handled") + '\n';
}

std::string DescribeOperations(std::string_view letters) {
  std::string description;
  for (char letter : letters) {
    const auto operation = OperationOf(letter);
    if (!operation) continue;
    if (!description.empty()) description += ", ";
    description += OperationName(*operation);
  }
  return description.empty() ? "nothing" : description;
}

}  // namespace quendrix
