/*
 * Checks how the INI configuration is loaded and saved through ConfigFixture, which holds the
 * loaded entries, Timer1, starttimer, StartDelay, a fake clock, fault switches on the file system
 * and counters of tool tip updates and start timer firings. Load writes the default file when none
 * exists, reads [Common] entries and [Control] timings, and arms the start timer only for a
 * positive StartWait. Save renumbers the entries and keeps other text in place. Failing reads,
 * writes and timers, hostile input and the choice of the INI path through ResolveIniPath are
 * covered too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "config/Configuration.h"
#include "fakes/CommandLineSystem.h"
#include "fakes/ConfigFixture.h"
#include "fakes/FailingFileSystem.h"
#include "fakes/FakeClock.h"
#include "fakes/TempDirectory.h"

namespace quendrix {
namespace {

// The exact bytes a first start writes: CRLF line ends and one blank line between the two
// sections.
const std::string kDefaultFile =
    "[Common]\r\n1=xp|advert\r\n2=xp|werbung\r\n3=mf|- IE -\r\n4=mf| Internet Explorer\r\n"
    "\r\n[Control]\r\nWait=1000\r\nStartWait=10\r\n";
const Entries kDefaultEntries = {{"xp", "advert"}, {"xp", "werbung"}, {"mf", "- IE -"}, {"mf", " Internet Explorer"}};

// Puts CRLF after every line, the last one included.
std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

using ConfigTest = ConfigFixture;

// ---- loading -----------------------------------------------------------------

TEST_F(ConfigTest, FirstStartWritesTheDefaultFileAndLoadsIt) {
  // No file exists at path yet, so this load writes the default file first.
  Load();
  EXPECT_EQ(ReadWholeFile(path), kDefaultFile);
  EXPECT_EQ(LoadedEntries(), kDefaultEntries);
  EXPECT_EQ(StartDelay, 10);
  EXPECT_EQ(Timer1.Interval(), 1000u);
  // StartWait is in seconds: 10 gives 10000 ms.
  EXPECT_EQ(starttimer.Interval(), 10000u);
  EXPECT_TRUE(starttimer.Enabled());
  EXPECT_EQ(toolTipUpdates, 1);
  // The start timer fires at exactly 10000 ms, not at 9999.
  clock.Advance(9999);
  EXPECT_EQ(startTimerFired, 0);
  clock.Advance(1);
  EXPECT_EQ(startTimerFired, 1);
}

// Text before the first bar becomes the letters, lower-cased; the rest becomes the fragment. With
// no bar the letters are empty. Trailing blanks are trimmed, a blank after the bar is kept, and
// surrounding double or single quotes are removed with their inner blanks kept.
TEST_F(ConfigTest, EntryValuesSplitAtTheFirstBar) {
  const struct {
    std::string value;
    Entry entry;
  } cases[] = {
      {"xp|advert", {"xp", "advert"}},
      {"no bar at all", {"", "no bar at all"}},
      {"mf|a|b|c", {"mf", "a|b|c"}},
      {"x|a=b", {"x", "a=b"}},
      {"XPmF|MiXed Case", {"xpmf", "MiXed Case"}},
      {"XP|\xC3\x84rger", {"xp", "\xC3\x84rger"}},
      {"|fragment only", {"", "fragment only"}},
      {"xp|", {"xp", ""}},
      {"xp|trailing   ", {"xp", "trailing"}},
      {"xp| leading", {"xp", " leading"}},
      {"\"xp|quoted\"", {"xp", "quoted"}},
      {"'f| blanks kept '", {"f", " blanks kept "}},
      {"xp|" + std::string(2000, 'a'), {"xp", std::string(2000, 'a')}},
  };
  // Keys are numbered 1 to n in the order of the cases.
  std::string file = "[Common]\r\n";
  Entries expected;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    file += std::to_string(i + 1) + "=" + cases[i].value + "\r\n";
    expected.push_back(cases[i].entry);
  }
  LoadFrom(file);
  EXPECT_EQ(LoadedEntries(), expected);
}

// The second "3" is not read; it stays as it stands, after the new "3".
TEST_F(ConfigTest, KeysLoadInFileOrderAndSaveRenumbersThem) {
  // Keys are read in file order whatever their number. "1=" is empty and skipped, the key "name"
  // counts, and only the first "3" is read, which gives x, y, w.
  LoadFrom(CrLf({"[Common]", "3=x|c", "1=", "name=y|b", "3=z|repeated", "2=w|d"}));
  EXPECT_EQ(LoadedEntries(), (Entries{{"x", "c"}, {"y", "b"}, {"w", "d"}}));
  Save();
  EXPECT_EQ(ReadWholeFile(path), CrLf({"[Common]", "1=x|c", "2=y|b", "3=w|d", "3=z|repeated", "", "[Control]",
                                       "Wait=1000", "StartWait=5"}));
  Load();
  EXPECT_EQ(LoadedEntries(), (Entries{{"x", "c"}, {"y", "b"}, {"w", "d"}}));
}

TEST_F(ConfigTest, MissingOrEmptyEntriesSectionClearsTheEntriesAndSavesNone) {
  // One file lacks [Common] entirely; the other has it, but empty.
  for (const std::string& file : {CrLf({"[Control]", "Wait=1"}), CrLf({"[Common]", "[Control]", "Wait=1"})}) {
    SetEntries({{"xp", "stale"}});
    LoadFrom(file);
    EXPECT_EQ(LoadedEntries(), Entries{}) << file;
    Save();
    // With no entries, no [Common] section is written; StartWait=5 is added to the existing
    // [Control].
    EXPECT_EQ(ReadWholeFile(path), CrLf({"[Control]", "Wait=1", "StartWait=5"})) << file;
  }
}

// Both defaults apply: Wait 1000, replacing the 300 set before, and StartWait 5.
TEST_F(ConfigTest, MissingControlSectionGivesDefaultTimings) {
  Timer1.SetInterval(300);
  LoadFrom(CrLf({"[Common]", "1=x|a"}));
  EXPECT_EQ(Timer1.Interval(), 1000u);
  EXPECT_EQ(StartDelay, 5);
  EXPECT_EQ(starttimer.Interval(), 5000u);
  EXPECT_TRUE(starttimer.Enabled());
}

// Decimal with an optional '+', or hex after 0x, 0X or $. Trailing junk, an empty value or an
// out-of-range number gives the default 1000, as do -$1F4 and -2147483648. -1 becomes 4294967295
// and $80000000 becomes 2147483648.
TEST_F(ConfigTest, WaitIsAWholeNumberWithHexPrefixes) {
  const struct {
    const char* wait;
    std::uint32_t interval;
  } cases[] = {
      {"0x1F4", 500},       {"0X1f4", 500},         {"$1F4", 500},        {"500", 500},
      {"+500", 500},        {"500abc", 1000},       {"", 1000},           {"-$1F4", 1000},
      {"-2147483648", 1000}, {"99999999999", 1000}, {"0", 0},             {"-1", 4294967295u},
      {"$80000000", 2147483648u},
  };
  for (const auto& c : cases) {
    // Resetting to 1 makes a fallback to 1000 visible on every case.
    Timer1.SetInterval(1);
    LoadFrom(CrLf({"[Control]", std::string("Wait=") + c.wait}));
    EXPECT_EQ(Timer1.Interval(), c.interval) << "Wait=" << c.wait;
  }
}

TEST_F(ConfigTest, StartWaitArmsTheStartTimerOnlyWhenPositive) {
  const struct {
    const char* startWait;
    std::int32_t delay;
    std::uint32_t interval;  // the low 32 bits of delay * 1000
    bool enabled;
  } cases[] = {
      {"7", 7, 7000, true},
      {"junk", 5, 5000, true},
      {"0", 0, 0, false},
      {"-3", -3, 4294964296u, false},
      {"4294968", 4294968, 704, true},
      {"2147483647", 2147483647, 4294966296u, true},
      {"-2147483647", -2147483647, 1000, false},
  };
  for (const auto& c : cases) {
    LoadFrom(CrLf({"[Control]", std::string("StartWait=") + c.startWait}));
    EXPECT_EQ(StartDelay, c.delay) << c.startWait;
    EXPECT_EQ(starttimer.Interval(), c.interval) << c.startWait;
    EXPECT_EQ(starttimer.Enabled(), c.enabled) << c.startWait;
    EXPECT_EQ(clock.IsArmed(starttimer), c.enabled) << c.startWait;
  }
}

TEST_F(ConfigTest, NegativeWaitIsWrittenBackUnchanged) {
  // Negative values are saved as they were written, not as the unsigned interval they produce.
  LoadFrom(CrLf({"[Control]", "Wait=-1", "StartWait=-4"}));
  EXPECT_EQ(Timer1.Interval(), 4294967295u);
  Save();
  EXPECT_EQ(ReadWholeFile(path), CrLf({"[Control]", "Wait=-1", "StartWait=-4"}));
}

// A read failure clears the entries and applies default timings but still updates the tool tip
// once; a later Save refuses to write, so the file keeps its contents.
TEST_F(ConfigTest, UnreadableFileGivesDefaultTimingsAndNoEntriesAndIsNotOverwritten) {
  const std::string contents = CrLf({"[Common]", "1=x|a", "[Control]", "Wait=5", "StartWait=1"});
  WriteWholeFile(path, contents);
  SetEntries({{"xp", "stale"}});
  files.failReads = true;
  Load();
  EXPECT_EQ(LoadedEntries(), Entries{});
  EXPECT_EQ(Timer1.Interval(), 1000u);
  EXPECT_EQ(StartDelay, 5);
  EXPECT_EQ(toolTipUpdates, 1);
  ExpectCannotWrite([&] { Save(); }, path);
  EXPECT_EQ(ReadWholeFile(path), contents);
}

// With no timer available, Load throws before anything changes: the entries, Timer1 and the tool
// tip count stay as they were.
TEST_F(ConfigTest, TimerFailureStopsTheLoadBeforeTheEntriesChange) {
  WriteWholeFile(path, CrLf({"[Common]", "1=x|new", "[Control]", "Wait=300", "StartWait=2"}));
  SetEntries({{"xp", "kept"}});
  Timer1.SetInterval(50);
  clock.exhausted = true;
  try {
    Load();
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    // The message is compared exactly as the program raises it.
    EXPECT_STREQ(e.what(), "Nicht genügend Timer verfügbar");
  }
  EXPECT_EQ(LoadedEntries(), (Entries{{"xp", "kept"}}));
  EXPECT_EQ(Timer1.Interval(), 50u);
  EXPECT_EQ(toolTipUpdates, 0);
}

// ---- saving ------------------------------------------------------------------

TEST_F(ConfigTest, SaveKeepsOtherSectionsKeysAndComments) {
  // Comments, unknown keys and other sections stay where they are; Wait is rewritten without
  // blanks around '='.
  LoadFrom(CrLf({"; Quendrix settings", "[Control]", "Wait = 250", "; seconds", "StartWait=3", "Extra=keep me",
                 "[Common]", "; entries", "1=xp|old", "2=mf|gone", "[Other]", "a=b"}));
  ASSERT_EQ(LoadedEntries(), (Entries{{"xp", "old"}, {"mf", "gone"}}));
  // Removes the second entry from both OpCodes and Titles, so only 1=xp|old is saved.
  OpCodes.Delete(1);
  Titles.Delete(1);
  Timer1.SetInterval(400);
  StartDelay = 0;
  Save();
  EXPECT_EQ(ReadWholeFile(path), CrLf({"; Quendrix settings", "[Control]", "Wait=400", "; seconds", "StartWait=0",
                                       "Extra=keep me", "[Common]", "; entries", "1=xp|old", "[Other]", "a=b"}));
}

// A missing folder, a directory as the target, and failing writes each raise the write error and
// leave the old file unchanged. The entries in memory stay, and fileWritable is false until a save
// succeeds.
TEST_F(ConfigTest, FailedSaveRaisesWriteErrorAndKeepsTheOldFile) {
  WriteWholeFile(path, kDefaultFile);
  const std::string aDirectory = directory.Path("sub");
  std::filesystem::create_directory(aDirectory);
  SetEntries({{"m", "new"}});
  ExpectCannotWrite([&] { SaveConfig(context, directory.Path("no/such/Q.INI")); }, directory.Path("no/such/Q.INI"));
  ExpectCannotWrite([&] { SaveConfig(context, aDirectory); }, aDirectory);
  files.failWrites = true;
  ExpectCannotWrite([&] { Save(); }, path);
  EXPECT_EQ(ReadWholeFile(path), kDefaultFile);
  EXPECT_EQ(LoadedEntries(), (Entries{{"m", "new"}}));
  EXPECT_FALSE(fileWritable);
  files.failWrites = false;
  Save();
  EXPECT_TRUE(fileWritable);
}

// The program must go on watching with the defaults, as with a file it read.
TEST_F(ConfigTest, DefaultsThatCannotBeWrittenGoToWorkAndTheErrorFollows) {
  // The folder does not exist, so the default file can never be written here.
  path = directory.Path("no/such/Quendrix.INI");
  SetEntries({{"q", "mine"}});
  StartDelay = 3;
  Timer1.SetInterval(777);
  // Two rounds show a repeated load behaves the same: the default entries and StartWait 10 apply,
  // Timer1 keeps its 777, and the tool tip count rises by one each time.
  for (int load = 1; load <= 2; ++load) {
    ExpectCannotWrite([&] { Load(); }, path);
    EXPECT_EQ(LoadedEntries(), kDefaultEntries);
    EXPECT_EQ(StartDelay, 10);
    EXPECT_EQ(Timer1.Interval(), 777u);
    EXPECT_EQ(starttimer.Interval(), 10000u);
    EXPECT_TRUE(starttimer.Enabled());
    EXPECT_EQ(toolTipUpdates, load);
    EXPECT_FALSE(fileWritable);
  }
  clock.Advance(10000);
  EXPECT_EQ(startTimerFired, 1);

  // Once the folder exists, Load writes the file, and it carries the current Wait of 777.
  std::filesystem::create_directories(directory.Path("no/such"));
  Load();
  EXPECT_TRUE(fileWritable);
  EXPECT_NE(ReadWholeFile(path).find("\r\nWait=777\r\n"), std::string::npos);
}

// After the file is deleted, the new defaults carry the current interval 250 instead of Wait=1000.
TEST_F(ConfigTest, DeletedFileIsWrittenAnewWithTheCurrentCheckRate) {
  Load();
  SetEntries({{"i", "edited"}});
  Timer1.SetInterval(250);
  std::filesystem::remove(path);
  Load();
  EXPECT_EQ(ReadWholeFile(path), CrLf({"[Common]", "1=xp|advert", "2=xp|werbung", "3=mf|- IE -",
                                       "4=mf| Internet Explorer", "", "[Control]", "Wait=250", "StartWait=10"}));
  EXPECT_EQ(LoadedEntries(), kDefaultEntries);
  EXPECT_EQ(Timer1.Interval(), 250u);
  EXPECT_EQ(toolTipUpdates, 2);
}

// ---- hostile files -----------------------------------------------------------

std::string BinaryGarbage() {
  // The fixed seed makes the garbage the same on every run.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string garbage;
  for (int i = 0; i < 100000; ++i) garbage += static_cast<char>(byte(random));
  return garbage;
}

std::string HundredThousandKeys() {
  std::string file = "[Common]\r\n";
  for (int i = 1; i <= 100000; ++i) file += std::to_string(i) + "=x|t\r\n";
  return file;
}

// Each load must finish, read the expected number of entries and update the tool tip exactly once.
TEST_F(ConfigTest, HostileFilesLoadWithoutCrashOrHang) {
  const struct {
    const char* what;
    std::string contents;
    std::size_t entries;
    std::uint32_t wait;
  } cases[] = {
      {"binary garbage", BinaryGarbage(), 0, 1000},
      {"100,000-character line", "[Common]\r\n1=x|" + std::string(100000, 'L') + "\r\n", 1, 1000},
      {"100,000 keys", HundredThousandKeys(), 100000, 1000},
      {"Wait of -1", CrLf({"[Control]", "Wait=-1"}), 0, 4294967295u},
      {"Wait of 99999999999", CrLf({"[Control]", "Wait=99999999999"}), 0, 1000},
  };
  for (const auto& c : cases) {
    const int updatesBefore = toolTipUpdates;
    LoadFrom(c.contents);
    EXPECT_EQ(LoadedEntries().size(), c.entries) << c.what;
    EXPECT_EQ(Timer1.Interval(), c.wait) << c.what;
    EXPECT_EQ(toolTipUpdates, updatesBefore + 1) << c.what;
  }
}

// The directory is left untouched; the defaults still load and fileWritable is false.
TEST_F(ConfigTest, DirectoryAtThePathRaisesWriteError) {
  std::filesystem::create_directory(path);
  ExpectCannotWrite([&] { Load(); }, path);
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(LoadedEntries(), kDefaultEntries);
  EXPECT_FALSE(fileWritable);
}

// ---- the path ----------------------------------------------------------------

// Real files, but the program's folder may or may not take a new file.
class ProgramFolderRights : public PosixFileSystem {
 public:
  // Records every folder asked about and answers from writable, while files themselves are real.
  bool CanCreateFileIn(const std::string& folder) override {
    asked.push_back(folder);
    return writable;
  }
  bool writable = true;
  std::vector<std::string> asked;
};

// Without an argument, the extension after the last dot of the module's file name is replaced with
// .INI; a dot in a folder name is not used. The first argument, when present, wins, and a relative
// one resolves against C:\Work, as the expected paths show. "D.x:Quendrix" counts as relative, and
// an empty "" argument is skipped.
TEST(IniPath, ModulePathWithIniExtensionOrFirstArgument) {
  const struct {
    const char* module;
    const char* commandLine;
    const char* iniPath;
  } cases[] = {
      {"C:\\Tools\\Quendrix.exe", "Quendrix.exe", "C:\\Tools\\Quendrix.INI"},
      {"C:\\Tools\\Quendrix.tar.exe", "q", "C:\\Tools\\Quendrix.tar.INI"},
      {"C:\\Tools.v2\\Quendrix", "q", "C:\\Tools.v2\\Quendrix.INI"},
      {"C:/Tools.v2/Quendrix", "q", "C:/Tools.v2/Quendrix.INI"},
      {"C:\\Tools\\Quendrix.", "q", "C:\\Tools\\Quendrix.INI"},
      {"C:Quendrix", "q", "C:Quendrix.INI"},
      {"D.x:Quendrix", "q", "C:\\Work\\D.x:Quendrix.INI"},
      {"C:\\Tools\\Quendrix.exe", "q my.ini", "C:\\Work\\my.ini"},
      {"C:\\Tools\\Quendrix.exe", "q D:\\cfg\\q.ini ignored", "D:\\cfg\\q.ini"},
      {"C:\\Tools\\Quendrix.exe", "q \"\" other.ini", "C:\\Work\\other.ini"},
      {"C:\\Tools\\Quendrix.exe", "q \"\"", "C:\\Tools\\Quendrix.INI"},
      {"C:\\Tools\\Quendrix.exe", "q \"sub dir\\a.ini\"", "C:\\Work\\sub dir\\a.ini"},
  };
  // writable stays true, so no case here is sent to a per-user place.
  ProgramFolderRights files;
  for (const auto& c : cases) {
    CommandLineSystem system(c.module, c.commandLine);
    EXPECT_EQ(ResolveIniPath(system, files), c.iniPath) << c.module << " | " << c.commandLine;
  }
}

// The program folder is asked about only when no argument names a file. An unwritable folder sends
// the file to the per-user place, or keeps it in the program folder when that place is empty.
TEST(IniPath, AProgramFolderThatCannotBeWrittenSendsTheFileToThePerUserPlace) {
  const std::string perUser = "C:\\Users\\u\\AppData\\Roaming\\Quendrix\\Quendrix.INI";
  const struct {
    bool folderWritable;
    const char* commandLine;
    std::string perUserPlace;
    std::string iniPath;
  } cases[] = {
      {true, "q", perUser, "C:\\Program Files\\Quendrix\\Quendrix.INI"},
      {false, "q", perUser, perUser},
      {false, "q", "", "C:\\Program Files\\Quendrix\\Quendrix.INI"},  // no such place: as before
      {false, "q named.ini", perUser, "C:\\Work\\named.ini"},           // a named file is taken as named
  };
  for (const auto& c : cases) {
    CommandLineSystem system("C:\\Program Files\\Quendrix\\Quendrix.exe", c.commandLine);
    system.perUserConfigPath = c.perUserPlace;
    ProgramFolderRights files;
    files.writable = c.folderWritable;
    EXPECT_EQ(ResolveIniPath(system, files), c.iniPath) << c.folderWritable << " | " << c.commandLine;
    // The folder asked about is the module's folder with its trailing backslash, and only in the
    // "q" cases.
    const std::vector<std::string> asked =
        std::string(c.commandLine) == "q" ? std::vector<std::string>{"C:\\Program Files\\Quendrix\\"}
                                           : std::vector<std::string>{};
    EXPECT_EQ(files.asked, asked);
  }
}

}  // namespace
}  // namespace quendrix
