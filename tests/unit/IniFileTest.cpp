/*
 * Tests the INI reader and writer against real files in a temporary directory through
 * PosixFileSystem, and against a file system made to fail. Each test writes raw bytes with Write,
 * opens an IniFile on the path, reads or edits through it, and checks the bytes that UpdateFile
 * leaves on disk with Contents. Edits are held in the IniFile object, and its own reads see them
 * before UpdateFile writes them out. Refused writes and failed saves raise Error carrying the text
 * that CannotWriteMessage builds for the path.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/IniFile.h"
#include "fakes/FailingFileSystem.h"
#include "fakes/TempDirectory.h"
#include "posix/PosixFileSystem.h"

namespace quendrix {
namespace {

using Lines = std::vector<std::string>;

// Puts lineEnd after every line, the last one included, so the text ends in a line end unless the
// list is empty.
std::string Joined(const Lines& lines, const std::string& lineEnd) {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

// The text every Error carries when a write to path is refused: both for values that would break a
// line and for saves that fail.
std::string CannotWriteMessage(const std::string& path) { return "nach " + path + " kann nicht geschrieben werden"; }

// path is declared after directory, and members are built in declaration order, so directory
// exists before path is made from it; each test gets a fixture of its own.
class IniFileTest : public ::testing::Test {
 protected:
  void Write(const std::string& contents) { WriteWholeFile(path, contents); }
  std::string Contents() const { return ReadWholeFile(path); }
  // Builds a new IniFile on each call, so it reads what is on disk at that moment; tests call it
  // again after UpdateFile to see what a fresh read makes of the saved bytes.
  IniFile Open() { return IniFile(files, path); }

  TempDirectory directory;
  PosixFileSystem files;
  const std::string path = directory.Path("Q.INI");
};

// ---- reading values ----------------------------------------------------------

const Lines kHandWritten = {
    "; comment=not a key",
    "# hash=not a key",
    "[Sec]",
    "plain=value",
    "  spaced  =   padded value \t ",
    "dq=\"in quotes \"",
    "sq='single'",
    "mixed=\"mismatch'",
    "lone=\"",
    "inner=a\"b\"c",
    "empty=",
    "Upper=Case",
    "eq=a=b",
    "line without equals",
    "=no name",
    "plain=second occurrence",
    "[ sec2 ] trailing",
    "x=y",
};

// Names and values are trimmed; quotes come off only as a matching pair, so a mismatched or lone
// quote stays; the first '=' splits the line (eq); the first of two equal names wins; text after
// ']' is ignored; ';' and '#' lines and "=no name" give no key.
TEST_F(IniFileTest, ReadsHandWrittenValuesWithCrLfOrLf) {
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"Sec", "plain", "value"},
      {"Sec", "spaced", "padded value"},
      {"Sec", "dq", "in quotes "},
      {"Sec", "sq", "single"},
      {"Sec", "mixed", "\"mismatch'"},
      {"Sec", "lone", "\""},
      {"Sec", "inner", "a\"b\"c"},
      {"Sec", "empty", ""},  // an empty value is a value, not a missing key
      {"Sec", "uPPER", "Case"},
      {"SEC", "plain", "value"},
      {"Sec", "eq", "a=b"},
      {"Sec", "x", "<default>"},
      {"sec2", "x", "y"},
      {"Sec", "; comment", "<default>"},
      {"Sec", "# hash", "<default>"},
      {"Sec", "line without equals", "<default>"},
      {"Sec", "", "<default>"},
      {"Missing", "plain", "<default>"},
  };
  // The same file is read once with each line end, and each time every case is checked.
  for (const char* lineEnd : {"\r\n", "\n"}) {
    Write(Joined(kHandWritten, lineEnd));
    const IniFile ini = Open();
    for (const auto& c : cases)
      EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.value)
          << c.section << "/" << c.key << " with " << (lineEnd[0] == '\r' ? "CRLF" : "LF");
  }
}

// With no file there is no error: every read gives its default, and a section reads as empty.
TEST_F(IniFileTest, MissingFileGivesDefaults) {
  const IniFile ini = Open();
  EXPECT_EQ(ini.ReadString("Common", "1", "d"), "d");
  EXPECT_EQ(ini.ReadInteger("Control", "Wait", 1000), 1000);
  EXPECT_TRUE(ini.ReadSectionValues("Common").empty());
}

// Names match without regard to the case of ASCII letters; other letters
// match as they are spelt.
TEST_F(IniFileTest, SkipsByteOrderMarkAndFoldsAsciiNames) {
  Write("\xEF\xBB\xBF[\xC3\x84rger Section]\r\n\xC3\x96l Key=1\r\n");
  const IniFile ini = Open();
  EXPECT_EQ(ini.ReadString("\xC3\x84RGER section", "\xC3\x96L kEY", ""), "1");
  // Lowercase ä differs from Ä in its second byte, and only ASCII letters fold, so this name finds
  // nothing.
  EXPECT_EQ(ini.ReadString("\xC3\xA4rger Section", "\xC3\x96l Key", "none"), "none");
}

// A value cut at a length would be saved cut: what the user wrote beyond it
// would be lost.
TEST_F(IniFileTest, ReadsLongValuesWhole) {
  // 1023 bytes plus "tail" makes 1027, so the value runs past 1024 bytes both bare and in quotes.
  const std::string longer = std::string(1023, 'b') + "tail";
  Write("[S]\nlonger=" + longer + "\nquoted=\"" + longer + "\"\n");
  const IniFile ini = Open();
  EXPECT_EQ(ini.ReadString("S", "longer", ""), longer);
  EXPECT_EQ(ini.ReadString("S", "quoted", ""), longer);
}

// "0x" is a hex prefix only at the very start, in either case, and "$" is one too; 0xFFFFFFFF
// wraps to -1 as a 32-bit number; spaces and quotes come off first; an empty value, a bare prefix,
// a sign after it, or "x"/"00x" give the default 7.
TEST_F(IniFileTest, ReadsIntegersWithHexPrefixTurnedIntoDollar) {
  const struct {
    const char* value;
    std::int32_t number;
  } cases[] = {
      {"0x1F4", 500}, {"0X1f4", 500}, {"$1F4", 500},   {" 500 ", 500},  {"\"500\"", 500},
      {"0xFFFFFFFF", -1}, {"0x", 7},  {"0x-1", 7},     {"x1F4", 7},     {"00x1", 7},
      {"", 7},
  };
  for (const auto& c : cases) {
    Write(std::string("[S]\nk=") + c.value + "\n");
    EXPECT_EQ(Open().ReadInteger("S", "k", 7), c.number) << '"' << c.value << '"';
  }
}

// ---- reading a section -------------------------------------------------------

TEST_F(IniFileTest, SectionValuesKeepOrderAndCollapseRepeatedNames) {
  Write(Joined({"[Common]", "3=c", "1=", "b = ' quoted ' ", "; 9=comment", "B=later", "x=\"\"", "3=again",
                "2=d", "[Other]", "4=e"},
               "\r\n"));
  // "common" finds [Common]. Empty values ("1=", and x="" once unquoted) give no line; the first
  // "3" and the first "b" stand, in the order they first appear; the comment and [Other] end what
  // is taken.
  EXPECT_EQ(Open().ReadSectionValues("common"), (Lines{"3=c", "B= quoted ", "2=d"}));
}

TEST_F(IniFileTest, SectionValuesOfMissingOrKeylessSectionAreEmpty) {
  // A section that holds only a comment and a blank line reads as empty, the same as one that is
  // missing.
  Write("[Common]\r\n; nothing here\r\n\r\n[Control]\r\nWait=1\r\n");
  const IniFile ini = Open();
  EXPECT_TRUE(ini.ReadSectionValues("Common").empty());
  EXPECT_TRUE(ini.ReadSectionValues("Nowhere").empty());
}

// Every key is read, however many and however long their names.
TEST_F(IniFileTest, SectionValuesReadEveryKey) {
  // A 9000-byte name and 100000 further keys: all 100001 come back, in file order.
  std::string text = "[Common]\r\n" + std::string(9000, 'n') + "=long name\r\n";
  for (int i = 1; i <= 100000; ++i) text += std::to_string(i) + "=v" + std::to_string(i) + "\r\n";
  Write(text);
  const Lines lines = Open().ReadSectionValues("Common");
  ASSERT_EQ(lines.size(), 100001u);
  EXPECT_EQ(lines.front(), std::string(9000, 'n') + "=long name");
  EXPECT_EQ(lines.back(), "100000=v100000");
}

// ---- writing -----------------------------------------------------------------

TEST_F(IniFileTest, WriteCreatesFileAndSection) {
  IniFile ini = Open();
  ini.WriteString("Control", "Wait", "kept as given");
  // Written as a sum because the literal 2147483648 does not fit in an int; the file must hold the
  // full 32-bit minimum in decimal.
  ini.WriteInteger("Control", "Low", -2147483647 - 1);
  ini.WriteInteger("Control", "Zero", 0);
  ini.UpdateFile();
  // A new file gets CR LF line ends and the section header ahead of the keys, in the order they
  // were written.
  EXPECT_EQ(Contents(), "[Control]\r\nWait=kept as given\r\nLow=-2147483648\r\nZero=0\r\n");
}

TEST_F(IniFileTest, WriteChangesOnlyWhatItNames) {
  Write(Joined({"; top comment", "[A]", "Key = old ; not a comment", "other=1", "", "; end of A", "[B]",
                "k=2", "garbage line", "[A]", "Key=in second A"},
               "\n"));
  IniFile ini = Open();
  // "a"/"KEY" finds "Key" in the first [A]; the line is rewritten as "Key=new", keeping the
  // spelling from the file, and "; not a comment" was part of the old value.
  ini.WriteString("a", "KEY", "new");
  ini.WriteString("A", "added", "3");
  ini.WriteString("B", "k2", "4");
  ini.WriteString("C", "c", "5");
  EXPECT_EQ(ini.ReadString("A", "key", ""), "new");  // edits are seen before the save
  ini.UpdateFile();
  // New keys go after the last key line of the first section of the name, before its blank line,
  // comment or junk line; the second [A] is untouched; a new section [C] is added at the end after
  // a blank line, with the file's LF ends.
  EXPECT_EQ(Contents(), Joined({"; top comment", "[A]", "Key=new", "other=1", "added=3", "", "; end of A", "[B]",
                                "k=2", "k2=4", "garbage line", "[A]", "Key=in second A", "", "[C]", "c=5"},
                               "\n"));
}

// Values that reading would change are written in quotation marks and read
// back as they were given.
TEST_F(IniFileTest, WrittenValuesReadBackAsGiven) {
  const struct {
    const char* value;
    const char* stored;
  } cases[] = {
      {"plain", "plain"},
      {"XP ", "\"XP \""},
      {"  both  ", "\"  both  \""},
      {"\ttab", "\"\ttab\""},
      {"\"quoted\"", "\"\"quoted\"\""},
      {"'single'", "\"'single'\""},
      {"\"open", "\"open"},
      {"", ""},
      {"a \"b\" c", "a \"b\" c"},
  };
  for (const auto& c : cases) {
    // Each case starts from no file, so the expected text is the whole file.
    std::filesystem::remove(path);
    IniFile ini = Open();
    ini.WriteString("S", "k", c.value);
    ini.UpdateFile();
    EXPECT_EQ(Contents(), std::string("[S]\r\nk=") + c.stored + "\r\n") << c.value;
    // Quotes are added only where a read would strip something: surrounding whitespace, or a
    // matching pair of quotes. "\"open" and inner quotes are stored raw, as reading leaves them as
    // they are.
    EXPECT_EQ(Open().ReadString("S", "k", "<default>"), c.value);
  }
}

// A line break or a NUL written raw would change the lines of the file.
TEST_F(IniFileTest, WritesThatWouldBreakALineRaiseTheWriteError) {
  const std::string old = "[S]\r\nk=old\r\n";
  const std::string breaking[] = {"a\r\nb", "a\nb", "a\rb", std::string("a\0b", 3), "\n"};
  for (const std::string& bad : breaking) {
    Write(old);
    IniFile ini = Open();
    // Runs one write, which must throw Error with the write message; reaching the line after it is
    // a failure.
    const auto expectRefused = [&](auto write) {
      try {
        write();
        ADD_FAILURE() << "no error";
      } catch (const Error& e) {
        EXPECT_EQ(e.what(), CannotWriteMessage(path));
      }
    };
    expectRefused([&] { ini.WriteString("S", "k", bad); });
    expectRefused([&] { ini.WriteString("S", bad, "v"); });
    expectRefused([&] { ini.WriteString(bad, "k", "v"); });
    // The good pair "1" is refused along with the bad one: nothing of this call is kept.
    expectRefused([&] { ini.ReplaceSectionValues("S", {{"1", "fine"}, {"2", bad}}); });
    ini.UpdateFile();
    // After all four refusals the file is left byte for byte as old.
    EXPECT_EQ(Contents(), old);
  }
}

// The line end the file uses is the one it keeps; a new file takes CR LF.
TEST_F(IniFileTest, LineEndsOfEveryKindReadAndTheFilesOwnAreWritten) {
  const struct {
    const char* what;
    std::string text;
    std::string lineEnd;
  } cases[] = {
      {"CR LF", "[S]\r\nk=1\r\n; c\r\n", "\r\n"},
      {"LF", "[S]\nk=1\n; c\n", "\n"},
      {"CR", "[S]\rk=1\r; c\r", "\r"},
      {"CR first, then mixed", "[S]\rk=1\n; c\r\n", "\r"},
      {"no line end at all", "[S]", "\r\n"},
  };
  // The line end is taken from the first one found, so "CR first, then mixed" keeps CR and every
  // saved line ends in CR; the three-byte "[S]" has no line end and no key, so it takes CR LF and
  // gets only the added key.
  for (const auto& c : cases) {
    Write(c.text);
    IniFile ini = Open();
    EXPECT_EQ(ini.ReadString("S", "k", "<default>"), c.text.size() > 3 ? "1" : "<default>") << c.what;
    ini.WriteString("S", "added", "2");
    ini.UpdateFile();
    const std::string lines = Contents();
    const std::string expected = c.text.size() > 3 ? "[S]" + c.lineEnd + "k=1" + c.lineEnd + "added=2" + c.lineEnd +
                                                          "; c" + c.lineEnd
                                                    : "[S]" + c.lineEnd + "added=2" + c.lineEnd;
    EXPECT_EQ(lines, expected) << c.what;
  }
}

TEST_F(IniFileTest, RewriteKeepsByteOrderMark) {
  Write("\xEF\xBB\xBF[S]\nk=1\n");
  IniFile ini = Open();
  ini.WriteString("S", "k", "2");
  ini.UpdateFile();
  // The byte order mark and the LF ends both survive a rewrite.
  EXPECT_EQ(Contents(), "\xEF\xBB\xBF[S]\nk=2\n");
}

// The keys a read takes give way to the new ones where the first of them
// stood; a name that stands again, a comment, a line that means nothing and a
// second section of the name stay as they stand.
TEST_F(IniFileTest, ReplaceSectionValuesTouchesOnlyTheKeysItReads) {
  Write(Joined({"[Common]", "; about the entries", "3=a", "x=", "", "3=again", "junk line", "b=c", "[Control]",
                "Wait=1", "[COMMON]", "2=b"},
               "\r\n"));
  IniFile ini = Open();
  // The new pairs stand where the first taken key stood; " y" is saved in quotes because of its
  // leading space. "3" is left as an empty key, so a read keeps ignoring "3=again", and the
  // [COMMON] that comes later keeps its "2=b".
  ini.ReplaceSectionValues("common", {{"1", "z"}, {"2", " y"}});
  EXPECT_EQ(ini.ReadSectionValues("Common"), (Lines{"1=z", "2= y"}));
  ini.UpdateFile();
  // The empty "3" keeps the second "3" unread, as it was.
  EXPECT_EQ(Contents(), Joined({"[Common]", "; about the entries", "1=z", "2=\" y\"", "3=", "", "3=again",
                                "junk line", "[Control]", "Wait=1", "[COMMON]", "2=b"},
                               "\r\n"));
  // A fresh read of the saved file gives only the new pairs, as the read before the save did.
  EXPECT_EQ(Open().ReadSectionValues("Common"), (Lines{"1=z", "2= y"}));
}

// A section left with nothing but blank lines goes, unless a second one of
// the name would then be read in its place.
TEST_F(IniFileTest, ReplaceSectionValuesWithNoneDropsABlankSection) {
  const struct {
    Lines before;
    Lines after;
  } cases[] = {
      {{"[Common]", "1=a", "", "[Control]", "Wait=1"}, {"[Control]", "Wait=1"}},
      {{"[Common]", "; kept", "1=a"}, {"[Common]", "; kept"}},
      {{"[Common]", "1=a", "[Common]", "1=b"}, {"[Common]", "[Common]", "1=b"}},
      {{"[Control]", "Wait=1"}, {"[Control]", "Wait=1"}},
  };
  // Keys and blank lines only: the section goes. A comment keeps it. When a second [Common]
  // follows, the emptied header stays so the first section is still the one read. With no [Common]
  // at all, nothing changes.
  for (const auto& c : cases) {
    Write(Joined(c.before, "\r\n"));
    IniFile ini = Open();
    ini.ReplaceSectionValues("Common", {});
    ini.UpdateFile();
    EXPECT_EQ(Contents(), Joined(c.after, "\r\n")) << Joined(c.before, "|");
  }
}

TEST_F(IniFileTest, ReplaceSectionValuesInAMissingSectionAddsIt) {
  Write("[Control]\nWait=1\n");
  IniFile ini = Open();
  ini.ReplaceSectionValues("Common", {{"1", "x|a"}});
  ini.UpdateFile();
  // A missing section is added after a blank line, with the file's LF ends; '|' is written raw.
  EXPECT_EQ(Contents(), "[Control]\nWait=1\n\n[Common]\n1=x|a\n");
}

TEST_F(IniFileTest, ReplacingNothingInAMissingFileWritesNothing) {
  IniFile ini = Open();
  ini.ReplaceSectionValues("Common", {});
  ini.UpdateFile();
  // Nothing to write and no file: UpdateFile creates none.
  EXPECT_FALSE(files.FileExists(path));
}

// ---- failures ----------------------------------------------------------------

TEST_F(IniFileTest, UnwritablePathRaisesWriteError) {
  const std::string missingDirectory = directory.Path("no/such/dir/Q.INI");
  const std::string aDirectory = directory.Path("sub");
  std::filesystem::create_directory(aDirectory);
  // A path under missing directories and a path that is itself a directory: WriteString takes the
  // value, and only UpdateFile throws, naming the target.
  for (const std::string& target : {missingDirectory, aDirectory}) {
    IniFile ini(files, target);
    ini.WriteString("S", "k", "v");
    try {
      ini.UpdateFile();
      ADD_FAILURE() << "no error for " << target;
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), CannotWriteMessage(target));
    }
  }
  // The failed save leaves the directory standing.
  EXPECT_TRUE(std::filesystem::is_directory(aDirectory));
}

TEST_F(IniFileTest, FailedSavesLeaveTheOldFileWhole) {
  const std::string old = "[S]\r\nk=old\r\n";
  Write(old);
  FailingFileSystem failing;
  // First round: only writes fail, so "old" is read from the path. Second round: reads fail, so
  // the default is read. Either way UpdateFile throws and the file on disk is unchanged.
  for (bool unreadable : {false, true}) {
    failing.failReads = unreadable;
    failing.failWrites = !unreadable;
    IniFile ini(failing, path);
    EXPECT_EQ(ini.ReadString("S", "k", "default"), unreadable ? "default" : "old");
    ini.WriteString("S", "k", "new");
    EXPECT_THROW(ini.UpdateFile(), Error) << (unreadable ? "unreadable file" : "failing disk");
    EXPECT_EQ(Contents(), old);
  }
}

// ---- robustness --------------------------------------------------------------

TEST_F(IniFileTest, BinaryGarbageLoadsAndSurvivesAnEdit) {
  // A fixed seed gives the same garbage on each run.
  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string garbage;
  for (int i = 0; i < 200000; ++i) garbage += static_cast<char>(byte(random));
  constexpr char kTail[] = "\n[Common]\n1=xp|\0after zero\n";
  // sizeof counts the literal's final terminator, so dropping one byte keeps the zero inside the
  // line but no trailing NUL.
  garbage.append(kTail, sizeof kTail - 1);
  Write(garbage);
  IniFile ini = Open();
  const Lines before = ini.ReadSectionValues("Common");
  ini.WriteString("Control", "Wait", "1");
  ini.UpdateFile();
  // Writing into Control must leave whatever Common read as before the edit.
  EXPECT_EQ(Open().ReadSectionValues("Common"), before);
  EXPECT_EQ(Open().ReadString("Control", "Wait", ""), "1");
}

TEST_F(IniFileTest, LongLinesAndManyKeys) {
  const std::string longValue(100000, 'v');
  // A 100000-byte comment line, a 100000-byte value and 100000 keys; "K99999" finds "k99999" by
  // ASCII folding, and 100000 writes then fill a new section.
  std::string text = "[S]\r\n" + std::string(100000, '#') + "\r\nlong=" + longValue + "\r\n";
  for (int i = 0; i < 100000; ++i) text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  Write(text);
  IniFile ini = Open();
  EXPECT_EQ(ini.ReadString("S", "long", ""), longValue);
  EXPECT_EQ(ini.ReadString("S", "K99999", ""), "99999");
  EXPECT_FALSE(ini.ReadSectionValues("S").empty());
  for (int i = 0; i < 100000; ++i) ini.WriteInteger("New", std::to_string(i), i);
  ini.UpdateFile();
  EXPECT_EQ(Open().ReadString("New", "99999", ""), "99999");
}

}  // namespace
}  // namespace quendrix
