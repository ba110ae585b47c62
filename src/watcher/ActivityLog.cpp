#include "watcher/ActivityLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "watcher/Describe.h"

namespace quendrix {

LocalTime LocalTimeNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto sinceEpoch = now.time_since_epoch();
  const auto millisecond =
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch - std::chrono::floor<std::chrono::seconds>(sinceEpoch));
  LocalTime time;
  // One thread calls this, so localtime's shared result is safe.
  if (const std::tm* local = std::localtime(&seconds)) {
    time = {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour, local->tm_min, local->tm_sec, 0};
  }
  time.millisecond = static_cast<int>(millisecond.count());
  return time;
}

std::string LogPathBeside(const std::string& iniPath) {
  const std::size_t slash = iniPath.find_last_of("\\/");
  return (slash == std::string::npos ? std::string() : iniPath.substr(0, slash + 1)) + "Quendrix.log";
}

std::string FormatLogLine(const LocalTime& time, Operation operation, const EntryMatch& match) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d", time.year, time.month, time.day, time.hour,
                time.minute, time.second, time.millisecond);
  std::string line = stamp;
  line += ' ';
  line += OperationName(operation);
  line += " window " + HexHandle(match.window) + ' ' + Quoted(match.title);
  line += " entry " + std::to_string(match.entry + 1) + ' ' + Quoted(match.fragment);
  line += match.origin == CheckOrigin::Event ? " event" : " tick";
  return line;
}

ActivityLog::ActivityLog(LogFiles& files, std::function<LocalTime()> clock) : files_(files), clock_(std::move(clock)) {}

void ActivityLog::EntryMatched(const EntryMatch& match) {
  if (!enabled_ || !match.applied) return;
  for (char letter : match.letters) {
    if (const auto operation = OperationOf(letter)) Write(FormatLogLine(clock_(), *operation, match) + '\n');
  }
}

void ActivityLog::Write(const std::string& line) {
  if (Echo) Echo(line);
  if (path_.empty()) return;
  const bool sizeKept = RotateFor(line.size());
  if (!files_.AppendText(path_, line)) {
    Trouble("The activity log " + path_ + " cannot be written; the watch goes on without it.");
  } else if (sizeKept) {
    troubled_ = false;  // all is well again: the next trouble is told anew
  }
}

// False when a rotation was due and failed: the line is then appended all the
// same, as a record lost is worse than a file grown past its size.
bool ActivityLog::RotateFor(std::size_t incoming) {
  const std::uint64_t size = files_.SizeOf(path_);
  if (size == 0 || size + incoming <= kLimit) return true;
  if (files_.RenameFile(path_, path_ + ".1")) return true;
  Trouble("The activity log " + path_ + " cannot be renamed to " + path_ + ".1; it grows past 1 MB.");
  return false;
}

void ActivityLog::Trouble(const std::string& message) {
  if (troubled_) return;
  troubled_ = true;
  if (OnTrouble) OnTrouble(message);
}

}  // namespace quendrix
