/*
 * Checks the activity log: the format of a line, one line per operation letter, switching the log
 * off or clearing its path, rotation to a single ".1" file once a size limit would be passed, and
 * telling trouble once per failing stretch. The fixture feeds EntryMatch values into an
 * ActivityLog that writes through the in-memory MemoryLogFiles with a fixed clock and collects
 * OnTrouble messages. The last tests cover the POSIX file backend and LogPathBeside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/MemoryLogFiles.h"
#include "fakes/TempDirectory.h"
#include "posix/PosixLogFiles.h"
#include "watcher/ActivityLog.h"
#include "watcher/Describe.h"

namespace quendrix {
namespace {

// The last field is printed as three-digit milliseconds: 42 appears as ".042".
constexpr LocalTime kNoon{2026, 12, 17, 12, 5, 9, 42};
const std::string kLog = "/state/Quendrix.log";

// entry is zero-based but the line prints it one-based ("entry 1"); the window is printed as eight
// hex digits.
EntryMatch Match(std::string_view letters, bool applied = true, CheckOrigin origin = CheckOrigin::Tick) {
  EntryMatch match;
  match.window = 0x00a00003;
  match.title = "Advertising - Wikipedia";
  match.entry = 0;
  match.letters = letters;
  match.fragment = "advert";
  match.applied = applied;
  match.origin = origin;
  return match;
}

class ActivityLogTest : public ::testing::Test {
 protected:
  ActivityLogTest() {
    // Every test starts with this path and with troubles collected in order.
    log.SetPath(kLog);
    log.OnTrouble = [this](const std::string& message) { troubles.push_back(message); };
  }
  MemoryLogFiles files;
  ActivityLog log{files, [] { return kNoon; }};
  std::vector<std::string> troubles;
};

// In the title, quotation marks and backslashes gain a backslash, a tab becomes \x09, and bytes
// from 0x80 up pass through unchanged.
TEST(ActivityLogLine, NamesTimeOperationWindowEntryAndOrigin) {
  EXPECT_EQ(FormatLogLine(kNoon, Operation::Close, Match("xp")),
            "2026-12-17 12:05:09.042 close window 0x00a00003 \"Advertising - Wikipedia\" entry 1 \"advert\" tick");
  EntryMatch fromEvent = Match("m", true, CheckOrigin::Event);
  // Index 11 is printed as "entry 12".
  fromEvent.entry = 11;
  fromEvent.title = "say \"hi\"\tC:\\dir \xC3\xBC";
  EXPECT_EQ(FormatLogLine({2027, 1, 2, 3, 4, 5, 999}, Operation::Maximize, fromEvent),
            "2027-01-02 03:04:05.999 maximize window 0x00a00003 \"say \\\"hi\\\"\\x09C:\\\\dir \xC3\xBC\" entry 12 "
            "\"advert\" event");
}

TEST_F(ActivityLogTest, OneLinePerOperationInTheOrderOfTheLetters) {
  // Of "mpxq f", only m, x and f yield lines: maximize, close and front, in the order of the
  // letters.
  log.EntryMatched(Match("mpxq f"));
  log.EntryMatched(Match("x", /*applied=*/false));  // handled before: nothing was done
  log.EntryMatched(Match("p"));                      // no operation letter
  const std::string line = " window 0x00a00003 \"Advertising - Wikipedia\" entry 1 \"advert\" tick\n";
  EXPECT_EQ(files.files[kLog], "2026-12-17 12:05:09.042 maximize" + line + "2026-12-17 12:05:09.042 close" + line +
                                   "2026-12-17 12:05:09.042 front" + line);
}

// Switched off, the log neither writes a file nor echoes; with an empty path it writes no file but
// still echoes.
TEST_F(ActivityLogTest, SwitchedOffOrWithoutPathItWritesNoFile) {
  std::string echoed;
  log.Echo = [&echoed](std::string_view line) { echoed += line; };
  log.SetEnabled(false);
  log.EntryMatched(Match("x"));
  EXPECT_TRUE(files.files.empty());
  EXPECT_EQ(echoed, "");

  log.SetEnabled(true);
  log.SetPath("");
  log.EntryMatched(Match("x"));
  EXPECT_TRUE(files.files.empty());
  EXPECT_NE(echoed.find(" close window "), std::string::npos);  // the echo still tells it
}

// The filler is sized so that it and one line total exactly kLimit. That first line is appended;
// the next would pass the limit, so the full file is renamed over ".1", replacing "oldest", and
// the new file starts with that line.
TEST_F(ActivityLogTest, ALineThatWouldPassTheLimitRotatesOnceKeepingOneOlderFile) {
  const std::string line = FormatLogLine(kNoon, Operation::Close, Match("x")) + "\n";
  files.files[kLog + ".1"] = "oldest";
  files.files[kLog] = std::string(ActivityLog::kLimit - line.size(), '.');
  log.EntryMatched(Match("x"));  // exactly at the limit: no rotation
  EXPECT_EQ(files.files[kLog].size(), ActivityLog::kLimit);
  EXPECT_EQ(files.files[kLog + ".1"], "oldest");

  log.EntryMatched(Match("x"));
  EXPECT_EQ(files.files[kLog], line);
  EXPECT_EQ(files.files[kLog + ".1"].size(), ActivityLog::kLimit);
  EXPECT_EQ(files.files.size(), 2u);
  EXPECT_TRUE(troubles.empty());
}

// Two failing writes give one message; a successful write rearms it, so the next failure is told
// again.
TEST_F(ActivityLogTest, TroubleIsToldOnceUntilTheLogWorksAgain) {
  files.appendFails = true;
  log.EntryMatched(Match("xx"));
  log.EntryMatched(Match("m"));
  ASSERT_EQ(troubles.size(), 1u);
  EXPECT_EQ(troubles[0], "The activity log /state/Quendrix.log cannot be written; the watch goes on without it.");

  files.appendFails = false;
  log.EntryMatched(Match("m"));
  files.appendFails = true;
  log.EntryMatched(Match("m"));
  EXPECT_EQ(troubles.size(), 2u);
}

// When the rename fails, the line is still appended to the oversized file and the message names
// the target ".1".
TEST_F(ActivityLogTest, AFailedRotationKeepsTheRecordAndSaysSo) {
  files.renameFails = true;
  files.files[kLog] = std::string(ActivityLog::kLimit, '.');
  log.EntryMatched(Match("x"));
  EXPECT_GT(files.files[kLog].size(), ActivityLog::kLimit);
  ASSERT_EQ(troubles.size(), 1u);
  EXPECT_NE(troubles[0].find("cannot be renamed to /state/Quendrix.log.1"), std::string::npos);
}

// SizeOf gives 0 for a missing file, a rename replaces an existing target, and appending into a
// missing folder or renaming a missing file returns false.
TEST(PosixLogFiles, AppendsMeasuresAndRenamesOverAnOlderFile) {
  TempDirectory directory;
  PosixLogFiles files;
  const std::string log = directory.Path("Quendrix.log");
  EXPECT_EQ(files.SizeOf(log), 0u);
  ASSERT_TRUE(files.AppendText(log, "one\n"));
  ASSERT_TRUE(files.AppendText(log, "two\n"));
  EXPECT_EQ(ReadWholeFile(log), "one\ntwo\n");
  EXPECT_EQ(files.SizeOf(log), 8u);

  WriteWholeFile(log + ".1", "older");
  ASSERT_TRUE(files.RenameFile(log, log + ".1"));
  EXPECT_EQ(ReadWholeFile(log + ".1"), "one\ntwo\n");
  EXPECT_EQ(files.SizeOf(log), 0u);

  EXPECT_FALSE(files.AppendText(directory.Path("missing/Quendrix.log"), "x"));
  EXPECT_FALSE(files.RenameFile(directory.Path("missing.log"), log));
}

// Replaces whatever follows the last '/' or '\\' with Quendrix.log; a bare name is replaced
// entirely.
TEST(LogPathBeside, TheConfigurationFilesFolderWhicheverSlashSeparatesIt) {
  EXPECT_EQ(LogPathBeside("C:\\Tools\\Quendrix.INI"), "C:\\Tools\\Quendrix.log");
  EXPECT_EQ(LogPathBeside("/home/u/.config/quendrix/Quendrix.INI"), "/home/u/.config/quendrix/Quendrix.log");
  EXPECT_EQ(LogPathBeside("Z:/mixed\\dir/x.ini"), "Z:/mixed\\dir/Quendrix.log");
  EXPECT_EQ(LogPathBeside("Quendrix.INI"), "Quendrix.log");
}

}  // namespace
}  // namespace quendrix
