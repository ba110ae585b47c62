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

std::string Joined(const Lines& lines, const std::string& lineEnd) {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

std::string CannotWriteMessage(const std::string& path) { return "nach " + path + " kann nicht geschrieben werden"; }

class IniFileTest : public ::testing::Test {
 protected:
  void Write(const std::string& contents) { WriteWholeFile(path, contents); }
  std::string Contents() const { return ReadWholeFile(path); }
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
  for (const char* lineEnd : {"\r\n", "\n"}) {
    Write(Joined(kHandWritten, lineEnd));
    const IniFile ini = Open();
    for (const auto& c : cases)
      EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.value)
          << c.section << "/" << c.key << " with " << (lineEnd[0] == '\r' ? "CRLF" : "LF");
  }
}

TEST_F(IniFileTest, MissingFileGivesDefaults) {
  const IniFile ini = Open();
  EXPECT_EQ(ini.ReadString("Common", "1", "d"), "d");
  EXPECT_EQ(ini.ReadInteger("Control", "Wait", 1000), 1000);
  EXPECT_TRUE(ini.ReadSectionValues("Common").empty());
}

TEST_F(IniFileTest, SkipsByteOrderMarkAndFoldsWindows1252Names) {
  Write("\xEF\xBB\xBF[\xC4rger]\r\n\xD6l=1\r\n");
  const IniFile ini = Open();
  EXPECT_EQ(ini.ReadString("\xE4rger", "\xF6l", ""), "1");
}

TEST_F(IniFileTest, CutsValuesTo1023Characters) {
  const std::string exact(1023, 'a');
  const std::string longer = std::string(1023, 'b') + "tail";
  Write("[S]\nexact=" + exact + "\nlonger=" + longer + "\nquoted=\"" + longer + "\"\n");
  const IniFile ini = Open();
  EXPECT_EQ(ini.ReadString("S", "exact", ""), exact);
  EXPECT_EQ(ini.ReadString("S", "longer", ""), longer.substr(0, 1023));
  EXPECT_EQ(ini.ReadString("S", "quoted", ""), longer.substr(0, 1023));
}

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
  EXPECT_EQ(Open().ReadSectionValues("common"), (Lines{"3=c", "B= quoted ", "2=d"}));
}

TEST_F(IniFileTest, SectionValuesOfMissingOrKeylessSectionAreEmpty) {
  Write("[Common]\r\n; nothing here\r\n\r\n[Control]\r\nWait=1\r\n");
  const IniFile ini = Open();
  EXPECT_TRUE(ini.ReadSectionValues("Common").empty());
  EXPECT_TRUE(ini.ReadSectionValues("Nowhere").empty());
}

// The key names are listed through 8192 bytes: each name with a zero byte, and
// one zero byte at the end. A name that does not fit ends the listing.
TEST_F(IniFileTest, SectionValuesStopAtTheKeyListLimit) {
  const struct {
    std::size_t longNameLength;
    Lines expectedKeys;
  } cases[] = {
      {8186, {"1", "long", "3"}},  // 1 + 2 + 8187 + 2 = 8192 bytes exactly
      {8187, {"1", "long"}},       // "3" would need the 8193rd byte
      {8189, {"1"}},               // the long name itself does not fit
  };
  for (const auto& c : cases) {
    const std::string name(c.longNameLength, 'n');
    Write("[S]\n1=a\n" + name + "=b\n3=c\n");
    Lines keys;
    for (const std::string& line : Open().ReadSectionValues("S")) {
      const std::string key = line.substr(0, line.find('='));
      keys.push_back(key == name ? "long" : key);
    }
    EXPECT_EQ(keys, c.expectedKeys) << "long name of " << c.longNameLength;
  }
}

TEST_F(IniFileTest, NumberedKeysFitUpTo1859) {
  std::string text = "[Common]\r\n";
  for (int i = 1; i <= 1860; ++i) text += std::to_string(i) + "=v" + std::to_string(i) + "\r\n";
  Write(text);
  const Lines lines = Open().ReadSectionValues("Common");
  ASSERT_EQ(lines.size(), 1859u);
  EXPECT_EQ(lines.back(), "1859=v1859");
}

// ---- writing -----------------------------------------------------------------

TEST_F(IniFileTest, WriteCreatesFileAndSection) {
  IniFile ini = Open();
  ini.WriteString("Control", "Wait", "  kept as given  ");
  ini.WriteInteger("Control", "Low", -2147483647 - 1);
  ini.WriteInteger("Control", "Zero", 0);
  ini.UpdateFile();
  EXPECT_EQ(Contents(), "[Control]\r\nWait=  kept as given  \r\nLow=-2147483648\r\nZero=0\r\n");
}

TEST_F(IniFileTest, WriteChangesOnlyWhatItNames) {
  Write(Joined({"; top comment", "[A]", "Key = old ; not a comment", "other=1", "", "; end of A", "[B]",
                "k=2", "garbage line", "[A]", "Key=in second A"},
               "\n"));
  IniFile ini = Open();
  ini.WriteString("a", "KEY", "new");
  ini.WriteString("A", "added", "3");
  ini.WriteString("B", "k2", "4");
  ini.WriteString("C", "c", "5");
  EXPECT_EQ(ini.ReadString("A", "key", ""), "new");  // edits are seen before the save
  ini.UpdateFile();
  EXPECT_EQ(Contents(), Joined({"; top comment", "[A]", "Key=new", "other=1", "added=3", "", "; end of A", "[B]",
                                "k=2", "k2=4", "garbage line", "[A]", "Key=in second A", "", "[C]", "c=5"},
                               "\r\n"));
}

TEST_F(IniFileTest, RewriteKeepsByteOrderMark) {
  Write("\xEF\xBB\xBF[S]\nk=1\n");
  IniFile ini = Open();
  ini.WriteString("S", "k", "2");
  ini.UpdateFile();
  EXPECT_EQ(Contents(), "\xEF\xBB\xBF[S]\r\nk=2\r\n");
}

TEST_F(IniFileTest, EraseRemovesEverySectionOfTheNameButNotItsComments) {
  Write(Joined({"[Common]", "; about the entries", "1=a", "", "[Control]", "Wait=1", "[COMMON]", "2=b"}, "\r\n"));
  IniFile ini = Open();
  ini.EraseSection("common");
  EXPECT_TRUE(ini.ReadSectionValues("Common").empty());
  ini.WriteString("Common", "1", "z");
  ini.UpdateFile();
  EXPECT_EQ(Contents(), Joined({"; about the entries", "[Control]", "Wait=1", "", "[Common]", "1=z"}, "\r\n"));
}

TEST_F(IniFileTest, EraseOfMissingSectionWritesNothing) {
  IniFile ini = Open();
  ini.EraseSection("Common");
  ini.UpdateFile();
  EXPECT_FALSE(files.FileExists(path));
}

// ---- failures ----------------------------------------------------------------

TEST_F(IniFileTest, UnwritablePathRaisesWriteError) {
  const std::string missingDirectory = directory.Path("no/such/dir/Q.INI");
  const std::string aDirectory = directory.Path("sub");
  std::filesystem::create_directory(aDirectory);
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
  EXPECT_TRUE(std::filesystem::is_directory(aDirectory));
}

TEST_F(IniFileTest, FailedSavesLeaveTheOldFileWhole) {
  const std::string old = "[S]\r\nk=old\r\n";
  Write(old);
  FailingFileSystem failing;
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
  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string garbage;
  for (int i = 0; i < 200000; ++i) garbage += static_cast<char>(byte(random));
  constexpr char kTail[] = "\n[Common]\n1=xp|\0after zero\n";
  garbage.append(kTail, sizeof kTail - 1);
  Write(garbage);
  IniFile ini = Open();
  const Lines before = ini.ReadSectionValues("Common");
  ini.WriteString("Control", "Wait", "1");
  ini.UpdateFile();
  EXPECT_EQ(Open().ReadSectionValues("Common"), before);
  EXPECT_EQ(Open().ReadString("Control", "Wait", ""), "1");
}

TEST_F(IniFileTest, LongLinesAndManyKeys) {
  const std::string longValue(100000, 'v');
  std::string text = "[S]\r\n" + std::string(100000, '#') + "\r\nlong=" + longValue + "\r\n";
  for (int i = 0; i < 100000; ++i) text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  Write(text);
  IniFile ini = Open();
  EXPECT_EQ(ini.ReadString("S", "long", ""), longValue.substr(0, 1023));
  EXPECT_EQ(ini.ReadString("S", "K99999", ""), "99999");
  EXPECT_FALSE(ini.ReadSectionValues("S").empty());
  for (int i = 0; i < 100000; ++i) ini.WriteInteger("New", std::to_string(i), i);
  ini.UpdateFile();
  EXPECT_EQ(Open().ReadString("New", "99999", ""), "99999");
}

}  // namespace
}  // namespace quendrix
