// One check tick over a large desktop, beside the cost of merely reading the
// same titles: the matching has to stay within a small factor of the reading.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "base/StringList.h"
#include "base/UnicodeCase.h"
#include "platform/Desktop.h"
#include "watcher/Watcher.h"

namespace quendrix {
namespace {

constexpr std::size_t kTitleLength = 254;

// Hands out titles and does nothing else, so that the desktop's own cost
// stays out of the figures.
class LeanDesktop : public Desktop {
 public:
  explicit LeanDesktop(std::vector<std::string> titles) : titles_(std::move(titles)) {}
  std::size_t closeRequests = 0;

  void EnumWindows(WindowVisitor& visitor) override {
    for (std::size_t i = 0; i < titles_.size(); ++i)
      if (!visitor.Visit(static_cast<WindowHandle>(i + 1))) return;
  }
  void GetWindowText(WindowHandle window, std::string& title) override { title = titles_[window - 1]; }
  bool IsWindow(WindowHandle window) override { return window >= 1 && window <= titles_.size(); }
  bool IsWindowVisible(WindowHandle) override { return false; }
  bool IsIconic(WindowHandle) override { return false; }
  void ShowWindow(WindowHandle, ShowCommand) override {}
  void PostCloseRequest(WindowHandle) override { ++closeRequests; }
  WindowHandle GetForegroundWindow() override { return 0; }
  std::uint32_t GetWindowThreadId(WindowHandle) override { return 0; }
  bool AttachThreadInput(std::uint32_t, std::uint32_t, bool) override { return false; }
  void BringWindowToTop(WindowHandle) override {}
  void SetForegroundWindow(WindowHandle) override {}
  bool GetForegroundLockTimeout(std::uint32_t&) override { return false; }
  void SetForegroundLockTimeout(std::uint32_t) override {}

 private:
  std::vector<std::string> titles_;
};

// What a tick must do at least: enumerate and read every title; with fold,
// also fold the case of each title in a pass of its own, as the plain rule
// would.
class TitleReader : public WindowVisitor {
 public:
  TitleReader(Desktop& desktop, bool fold) : desktop_(desktop), fold_(fold) {}
  bool Visit(WindowHandle window) override {
    desktop_.GetWindowText(window, title_);
    if (fold_) {
      if (folded_.size() < kMaxFoldGrowth * title_.size()) folded_.resize(kMaxFoldGrowth * title_.size());
      benchmark::DoNotOptimize(FoldCase(title_, folded_.data()).written);
    }
    benchmark::DoNotOptimize(title_.data());
    return true;
  }

 private:
  Desktop& desktop_;
  bool fold_;
  std::string title_;
  std::string folded_;
};

// Characters of a German title: ASCII and the umlauts and sharp s.
std::string RandomWord(std::mt19937& random, std::size_t minLength, std::size_t maxLength) {
  static const std::string kAscii = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -.";
  static const char* const kOthers[] = {"ä", "ö", "ü", "ß"};
  std::string word;
  for (std::size_t n = std::uniform_int_distribution<std::size_t>(minLength, maxLength)(random); n > 0; --n) {
    const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, kAscii.size() + std::size(kOthers) - 1)(random);
    if (pick < kAscii.size())
      word += kAscii[pick];
    else
      word += kOthers[pick - kAscii.size()];
  }
  return word;
}

std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

void DropLastCharacter(std::string& text) {
  while ((static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  text.pop_back();
}

// Titles made of words, the way window titles look, cut to 254 characters.
// One window in a hundred shows an advertisement and one in a hundred a web
// browser, so that some entries match.
std::vector<std::string> MakeTitles(std::size_t count) {
  static const char* const kWords[] = {"Document", "Editor", "Browser", "Folder", "Settings", "Untitled",
                                       "Project",  "Mail",   "Inbox",   "-",      "Report",   "2024",
                                       "Build",    "Output", "Console", "Page",   "Chat",     "Music"};
  std::mt19937 random(7);
  std::vector<std::string> titles;
  for (std::size_t i = 0; i < count; ++i) {
    std::string title = i % 100 == 0 ? "Werbung " : i % 100 == 50 ? "Start Internet Explorer " : "";
    while (CharacterCount(title) < kTitleLength) {
      title += kWords[std::uniform_int_distribution<std::size_t>(0, std::size(kWords) - 1)(random)];
      title += ' ';
      if (random() % 3 == 0) title += RandomWord(random, 3, 9) + ' ';
    }
    while (CharacterCount(title) > kTitleLength) DropLastCharacter(title);
    titles.push_back(std::move(title));
  }
  return titles;
}

struct Entries {
  StringList opCodes;
  StringList titles;
};

void DefaultEntries(Entries& entries) {
  for (const char* fragment : {"advert", "werbung"}) {
    entries.opCodes.Add("xp");
    entries.titles.Add(fragment);
  }
  for (const char* fragment : {"- IE -", " Internet Explorer"}) {
    entries.opCodes.Add("mf");
    entries.titles.Add(fragment);
  }
}

// The defaults, then distinct fragments of 5 to 30 characters that mostly do
// not occur in the titles, up to count entries.
void RandomEntries(Entries& entries, int count) {
  DefaultEntries(entries);
  std::mt19937 random(11);
  for (int i = entries.opCodes.Count(); i < count; ++i) {
    entries.opCodes.Add(i % 2 ? "x" : "mf");
    entries.titles.Add(RandomWord(random, 5, 30));
  }
}

// A long hand-written list.
void FortyEntries(Entries& entries) { RandomEntries(entries, 40); }

// As many entries as a configuration file can hold.
void ManyEntries(Entries& entries) { RandomEntries(entries, 1859); }

void CheckTick(benchmark::State& state, void (*fill)(Entries&)) {
  LeanDesktop desktop(MakeTitles(static_cast<std::size_t>(state.range(0))));
  Entries entries;
  fill(entries);
  Watcher watcher(desktop, OsVersion{2, 5, 1}, entries.opCodes, entries.titles);
  for (auto _ : state) watcher.CheckAllWindows();
  state.counters["handled"] = watcher.Handled().Count();
  state.counters["closed"] = static_cast<double>(desktop.closeRequests) / static_cast<double>(state.iterations());
}

// The tick and the reading and folding it is held against, taking turns in
// every iteration, so that both meet the same state of a busy machine; on a
// shared one, the medians of two separate benchmarks can be apart by more
// than the difference they are meant to show.
void TickOverFold(benchmark::State& state, void (*fill)(Entries&)) {
  LeanDesktop desktop(MakeTitles(static_cast<std::size_t>(state.range(0))));
  TitleReader reader(desktop, true);
  Entries entries;
  fill(entries);
  Watcher watcher(desktop, OsVersion{2, 5, 1}, entries.opCodes, entries.titles);
  using Clock = std::chrono::steady_clock;
  Clock::duration tick{}, fold{};
  const auto timed = [](Clock::duration& total, auto&& pass) {
    const Clock::time_point start = Clock::now();
    pass();
    total += Clock::now() - start;
  };
  bool tickFirst = false;
  for (auto _ : state) {
    tickFirst = !tickFirst;
    if (tickFirst) timed(tick, [&] { watcher.CheckAllWindows(); });
    timed(fold, [&] { desktop.EnumWindows(reader); });
    if (!tickFirst) timed(tick, [&] { watcher.CheckAllWindows(); });
  }
  state.counters["tick_over_fold"] = std::chrono::duration<double>(tick) / std::chrono::duration<double>(fold);
}

void ReadTitles(benchmark::State& state, bool fold) {
  LeanDesktop desktop(MakeTitles(static_cast<std::size_t>(state.range(0))));
  TitleReader reader(desktop, fold);
  for (auto _ : state) desktop.EnumWindows(reader);
}

BENCHMARK_CAPTURE(ReadTitles, only, false)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadTitles, and_fold_case, true)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckTick, 4_entries, DefaultEntries)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckTick, 40_entries, FortyEntries)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckTick, 1859_entries, ManyEntries)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TickOverFold, 4_entries, DefaultEntries)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TickOverFold, 40_entries, FortyEntries)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TickOverFold, 1859_entries, ManyEntries)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quendrix
