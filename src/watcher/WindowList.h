#pragma once
// The window list of the tester: every window a check examines, with its
// title as the check reads it and, under it, each entry that matches it and
// what that entry does (or, in a dry run, would do) to it.
#include <string>
#include <string_view>

#include "watcher/WatchObserver.h"

namespace quendrix {

class WindowList : public WatchObserver {
 public:
  void WindowExamined(WindowHandle window, std::string_view title) override;
  void EntryMatched(const EntryMatch& match) override;

  // One line per window, and an indented line per matching entry:
  //   0x00000102 "Advertising - Wikipedia"
  //       entry 1 "advert" [xp]: close
  const std::string& Text() const { return text_; }
  int Windows() const { return windows_; }
  int MatchedWindows() const { return matchedWindows_; }

 private:
  std::string text_;
  int windows_ = 0;
  int matchedWindows_ = 0;
  WindowHandle lastMatched_ = 0;
  bool anyMatched_ = false;
};

// What an entry's letters do to a window, in order: "close, maximize";
// "nothing" when no letter stands for an operation.
std::string DescribeOperations(std::string_view letters);

}  // namespace quendrix
