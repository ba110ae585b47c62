#pragma once
// The activity log: one line for each operation applied to a window, with the
// local time, the operation, the window, the entry and what led to the check.
// The file is kept at most kLimit bytes: a line that would pass it first
// renames the file to the same name with ".1", replacing an older one. A log
// that cannot be written is told once through OnTrouble and never stops the
// watch.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/LogFiles.h"
#include "watcher/Operations.h"
#include "watcher/WatchObserver.h"

namespace quendrix {

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

LocalTime LocalTimeNow();

// "Quendrix.log" in the folder of the configuration file (either slash
// separates folders).
std::string LogPathBeside(const std::string& iniPath);

// "2026-12-17 05:41:07.123 close window 0x00a00003 "Title" entry 1 "fragment" tick",
// without a line break; the entry counted from 1, as the configuration file
// numbers it.
std::string FormatLogLine(const LocalTime& time, Operation operation, const EntryMatch& match);

class ActivityLog : public WatchObserver {
 public:
  static constexpr std::uint64_t kLimit = 1024 * 1024;

  explicit ActivityLog(LogFiles& files, std::function<LocalTime()> clock = LocalTimeNow);

  // Where the lines go; nothing is written while it is empty.
  void SetPath(std::string path) { path_ = std::move(path); }
  const std::string& Path() const { return path_; }
  // Off: no line is written anywhere.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Enabled() const { return enabled_; }
  // Since the last line that could not be written, until one could again.
  bool Troubled() const { return enabled_ && troubled_; }

  // Each line also goes here, with its line break, when set.
  std::function<void(std::string_view line)> Echo;
  // Told when the file cannot be written, once until it can be again.
  std::function<void(const std::string& message)> OnTrouble;

  void EntryMatched(const EntryMatch& match) override;

 private:
  void Write(const std::string& line);
  bool RotateFor(std::size_t incoming);
  void Trouble(const std::string& message);

  LogFiles& files_;
  std::function<LocalTime()> clock_;
  std::string path_;
  bool enabled_ = true;
  bool troubled_ = false;
};

}  // namespace quendrix
