// The tester and the activity log over the fake desktop: what a check would
// do is listed without doing it, and what a check does is logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StringList.h"
#include "fakes/FakeDesktop.h"
#include "fakes/MemoryLogFiles.h"
#include "fakes/RecordingConsole.h"
#include "fakes/TempDirectory.h"
#include "posix/PosixFileSystem.h"
#include "shell/Commands.h"
#include "ui/Application.h"
#include "watcher/ActivityLog.h"
#include "watcher/Watcher.h"
#include "watcher/WindowList.h"

namespace quendrix {
namespace {

// Keeps only the recorded calls that change a window or the foreground, so an empty result shows
// that a listing acted on nothing.
std::vector<std::string> Actions(const FakeDesktop& desktop) {
  return desktop.Calls({"PostCloseRequest", "ShowWindow", "BringWindowToTop", "SetForegroundWindow",
                        "AttachThreadInput", "SetForegroundLockTimeout"});
}

class WindowListTest : public ::testing::Test {
 protected:
  // The entries go under [Common], followed by a fixed [Control] section, so each caller must end
  // its own text with CRLF.
  void WriteConfig(const std::string& common) { WriteWholeFile(ini, "[Common]\r\n" + common + "[Control]\r\nWait=1000\r\n"); }
  // Requires a zero result and an empty error stream, then returns what ListWindows printed.
  std::string List() {
    EXPECT_EQ(ListWindows(desktop, files, ini, console), 0);
    EXPECT_EQ(console.err, "");
    return console.out;
  }

  TempDirectory directory;
  const std::string ini = directory.Path("Quendrix.INI");
  PosixFileSystem files;
  FakeDesktop desktop;
  RecordingConsole console;
};

TEST_F(WindowListTest, EveryWindowWithTheEntriesThatMatchItAndWhatTheyWouldDo) {
  // Fragments match as case-insensitive substrings of the title, since entry 3's upper-case
  // fragment still matches window 0x101. Within a window, entries are tried in key order.
  WriteConfig(
      "1=xp|advert\r\n"   // permanent: acts on every check
      "2=M|wiki\r\n"      // once; letters are read in lower case
      "3=f|ADVERTISING\r\n"  // once, but entry 2 has handled the window before it
      "4=|note\r\n"       // matches, does nothing, still marks the window handled
      "5=ix|note\r\n"     // so this one does nothing either
      "6=fi x|page\r\n");  // letters in the order they stand; the blank does nothing
  desktop.AddWindow(0x101, "Advertising - Wikipedia");
  // The expected listing shows how titles are printed: trimmed of spaces and tabs, an empty title
  // as (no title), quotes escaped with a backslash, and the control character in 0x106 dropped.
  desktop.AddWindow(0x102, " \t Editor  ");
  desktop.AddWindow(0x103, "");
  desktop.AddWindow(0x104, "My Notes").visible = false;  // hidden windows are examined too
  desktop.AddWindow(0x105, "wiki page");
  desktop.AddWindow(0x106, "say \"hi\"\x01");

  // The closing summary counts all windows and the ones any entry matched, here 0x101, 0x104 and
  // 0x105.
  EXPECT_EQ(List(),
            "6 entries from " + ini + "\n"
            "0x00000101 \"Advertising - Wikipedia\"\n"
            "    entry 1 \"advert\" [xp]: close\n"
            "    entry 2 \"wiki\" [m]: maximize\n"
            "    entry 3 \"ADVERTISING\" [f]: nothing, already handled\n"
            "0x00000102 \"Editor\"\n"
            "0x00000103 (no title)\n"
            "0x00000104 \"My Notes\"\n"
            "    entry 4 \"note\" []: nothing\n"
            "    entry 5 \"note\" [ix]: nothing, already handled\n"
            "0x00000105 \"wiki page\"\n"
            "    entry 2 \"wiki\" [m]: maximize\n"
            "    entry 6 \"page\" [fi x]: nothing, already handled\n"
            "0x00000106 \"say \\\"hi\\\"\"\n"
            "6 windows, 3 matched by an entry; nothing was done to any of them.\n");
  EXPECT_EQ(Actions(desktop), std::vector<std::string>{});
}

// With no INI file, the listing uses the four built-in default entries but creates no file. Only
// defaults that match a window are printed, here entries 1 and 2.
TEST_F(WindowListTest, WithoutAFileTheDefaultEntriesAreListedAndNoFileIsWritten) {
  desktop.AddWindow(7, "Werbung - Advertising");
  EXPECT_EQ(List(),
            "No file " + ini + " yet: the 4 default entries that a first start writes there\n"
            "0x00000007 \"Werbung - Advertising\"\n"
            "    entry 1 \"advert\" [xp]: close\n"
            "    entry 2 \"werbung\" [xp]: close\n"
            "1 window, 1 matched by an entry; nothing was done to any of them.\n");
  EXPECT_FALSE(files.FileExists(ini));
  EXPECT_EQ(Actions(desktop), std::vector<std::string>{});
}

// Only lower-case m, i, f and x are named, in the order given and with repeats kept. p, upper-case
// and unknown letters add nothing, and an empty description reads "nothing".
TEST(DescribeOperations, LettersInTheirOrderOthersLeftOut) {
  EXPECT_EQ(DescribeOperations("mifxp"), "maximize, minimize, front, close");
  EXPECT_EQ(DescribeOperations("xxQ"), "close, close");
  EXPECT_EQ(DescribeOperations("pMIFX"), "nothing");
  EXPECT_EQ(DescribeOperations(""), "nothing");
}

// The watch itself, with the activity log as its observer.
class LoggedWatchTest : public ::testing::Test {
 protected:
  // A hidden window titled Quendrix is present in every test. The log is the watcher's observer,
  // so each action the watcher takes reaches it.
  LoggedWatchTest() {
    desktop.AddWindow(1, "Quendrix").visible = false;
    log.SetPath("/state/Quendrix.log");
    watcher.SetObserver(&log);
  }
  // The two lists run in parallel, the n-th letters belonging to the n-th fragment, so both must
  // always be added together.
  void AddEntry(const std::string& letters, const std::string& fragment) {
    opCodes.Add(letters);
    titles.Add(fragment);
  }
  void Tick() { watcher.CheckAllWindows(); }
  std::string Logged() { return files.files["/state/Quendrix.log"]; }

  FakeDesktop desktop;
  StringList opCodes;
  StringList titles;
  // Declared after the desktop and both lists it is built from, because members are initialised in
  // declaration order.
  Watcher watcher{desktop, OsVersion{2, 5, 1}, opCodes, titles};
  MemoryLogFiles files;
  // The clock is fixed, so every logged line has the same timestamp and can be compared as plain
  // text.
  ActivityLog log{files, [] { return LocalTime{2026, 12, 17, 9, 41, 7, 123}; }};
};

TEST_F(LoggedWatchTest, AWindowClosedByAnEntryLeavesItsLine) {
  AddEntry("m", "nothing like it");
  AddEntry("xp", "advert");
  desktop.AddWindow(0xa00003, "  Advertising - Wikipedia ");
  Tick();
  const std::string line =
      "2026-12-17 09:41:07.123 close window 0x00a00003 \"Advertising - Wikipedia\" entry 2 \"advert\" tick\n";
  EXPECT_EQ(Logged(), line);
  Tick();  // permanent: asked again, logged again
  EXPECT_EQ(Logged(), line + line);
  EXPECT_EQ(desktop.Calls({"PostCloseRequest"}).size(), 2u);
}

TEST_F(LoggedWatchTest, OnlyWhatWasDoneIsLoggedAndEventsSaySo) {
  AddEntry("mi", "editor");
  AddEntry("x", "editor");  // held back by Handled: not logged
  desktop.AddWindow(0x20, "Editor");
  // Checking a window that was reported by an event logs "event". Entry 1 marks the window
  // handled, so entry 2 never acts, and the later tick neither logs nor closes anything.
  watcher.CheckReportedWindow(0x20);
  Tick();
  EXPECT_EQ(Logged(),
            "2026-12-17 09:41:07.123 maximize window 0x00000020 \"Editor\" entry 1 \"editor\" event\n"
            "2026-12-17 09:41:07.123 minimize window 0x00000020 \"Editor\" entry 1 \"editor\" event\n");
  EXPECT_TRUE(desktop.Calls({"PostCloseRequest"}).empty());
}

TEST_F(LoggedWatchTest, ALogThatCannotBeWrittenLeavesTheWatchGoing) {
  std::vector<std::string> troubles;
  log.OnTrouble = [&troubles](const std::string& message) { troubles.push_back(message); };
  // Every append fails, yet both ticks still post their close. The trouble handler is called once,
  // not once per failed write.
  files.appendFails = true;
  AddEntry("xp", "advert");
  desktop.AddWindow(0x30, "advert");
  Tick();
  Tick();
  EXPECT_EQ(desktop.Calls({"PostCloseRequest"}).size(), 2u);
  EXPECT_EQ(troubles.size(), 1u);
}

}  // namespace
}  // namespace quendrix
