// A save keeps what the user wrote: the configuration files users have are
// loaded, saved with one entry added and loaded again; every entry is there,
// the added one too, and every line the program does not read stands in the
// saved file as it stood.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/IniFile.h"
#include "base/TextFileEncoding.h"
#include "base/Windows1252.h"
#include "fakes/ConfigFixture.h"

namespace quendrix {
namespace {

using Lines = std::vector<std::string>;

const Entry kAdded = {"mf", "added entry"};

std::string Joined(const Lines& lines, const std::string& lineEnd) {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

// The lines of a text, split at CR LF, LF and lone CR.
Lines SplitLines(const std::string& text) {
  Lines lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      line += text[i];
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::set<std::string> LineEndsIn(const std::string& text) {
  std::set<std::string> ends;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    const bool crLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    ends.insert(crLf ? "\r\n" : std::string(1, text[i]));
    if (crLf) ++i;
  }
  return ends;
}

// Whether `kept` stands in `lines` in this order (other lines between).
bool HoldsInOrder(const Lines& lines, const Lines& kept) {
  std::size_t next = 0;
  for (const std::string& line : lines)
    if (next < kept.size() && line == kept[next]) ++next;
  return next == kept.size();
}

Entries Numbered(int count) {
  Entries entries;
  for (int i = 1; i <= count; ++i) entries.emplace_back("x", "title " + std::to_string(i));
  return entries;
}

std::string NumberedFile(int count) {
  std::string file = "[Common]\r\n";
  for (int i = 1; i <= count; ++i) file += std::to_string(i) + "=x|title " + std::to_string(i) + "\r\n";
  return file + "[Control]\r\nWait=700\r\n";
}

struct FileCase {
  const char* what;
  std::string contents;
  Entries loaded;
  Lines kept;  // lines the load does not read, as they stand
  std::string lineEnd;
  std::uint32_t wait;
};

std::vector<FileCase> UsersFiles() {
  return {
      {"CR-only line ends, [Common] first",
       Joined({"[Common]", "1=xp|advert", "; my own note", "2=mf|- IE -", "", "[Other]", "key=value", "[Control]",
               "Wait=250", "StartWait=3"},
              "\r"),
       {{"xp", "advert"}, {"mf", "- IE -"}},
       {"[Common]", "; my own note", "", "[Other]", "key=value", "[Control]"},
       "\r",
       250},
      {"100,000 entries", NumberedFile(100000), Numbered(100000), {"[Common]", "[Control]"}, "\r\n", 700},
      {"a key twice in [Common]",
       Joined({"[Common]", "1=xp|first", "2=x|second", "1=xp|written twice"}, "\r\n"),
       {{"xp", "first"}, {"x", "second"}},
       {"1=xp|written twice"},
       "\r\n",
       1000},
      {"[Common] twice",
       Joined({"[Common]", "1=xp|a", "[Control]", "Wait=300", "[Common]", "1=x|later", "2=x|more"}, "\r\n"),
       {{"xp", "a"}},
       {"[Control]", "Wait=300", "[Common]", "1=x|later", "2=x|more"},
       "\r\n",
       300},
      {"a line break an older version wrote into a title",
       Joined({"[Common]", "1=xp|first half", "second half", "2=x|b"}, "\r\n"),
       {{"xp", "first half"}, {"x", "b"}},
       {"second half"},
       "\r\n",
       1000},
      {"a quoted value keeping an edge blank",
       Joined({"[Common]", "1 = \"XP \"", "2='x| both '"}, "\r\n"),
       {{"", "XP "}, {"x", " both "}},
       {},
       "\r\n",
       1000},
      {"byte-order mark",
       "\xEF\xBB\xBF" + Joined({"[Common]", "1=xp|\xC3\x84rger"}, "\r\n"),
       {{"xp", "\xC3\x84rger"}},
       {"[Common]"},
       "\r\n",
       1000},
      {"comments, blank lines, blanks around =",
       Joined({"; Quendrix", "", "# settings", "[Common]", "; closes", "  1  =  xp|spaced  ", "", "# maximizes",
               "2= mf|x", "", "[Control]", " Wait = 0x1F4 ", "; end"},
              "\r\n"),
       {{"xp", "spaced"}, {"mf", "x"}},
       {"; Quendrix", "", "# settings", "[Common]", "; closes", "", "# maximizes", "", "[Control]", "; end"},
       "\r\n",
       500},
      {"LF line ends", Joined({"[Common]", "1=x|a", "[Control]", "Wait=900"}, "\n"), {{"x", "a"}}, {}, "\n", 900},
  };
}

class SaveFidelityTest : public ConfigFixture {};

TEST_F(SaveFidelityTest, LoadSaveWithAnAddedEntryLoadKeepsEverything) {
  for (const FileCase& c : UsersFiles()) {
    SCOPED_TRACE(c.what);
    LoadFrom(c.contents);
    ASSERT_EQ(LoadedEntries(), c.loaded);
    EXPECT_EQ(Timer1.Interval(), c.wait);
    OpCodes.Add(kAdded.first);
    Titles.Add(kAdded.second);
    Save();
    Load();
    Entries expected = c.loaded;
    expected.push_back(kAdded);
    EXPECT_EQ(LoadedEntries(), expected);
    EXPECT_EQ(Timer1.Interval(), c.wait);
    const std::string saved = DecodeTextFile(ReadWholeFile(path), nullptr).text;
    EXPECT_TRUE(HoldsInOrder(SplitLines(saved), c.kept)) << saved.substr(0, 2000);
    EXPECT_EQ(LineEndsIn(saved), std::set<std::string>{c.lineEnd});
  }
}

// Entries that are no longer there go with their keys; nothing else does,
// and what was not read stays unread: an empty "3" keeps the second "3" from
// becoming an entry once the entries no longer reach that number.
TEST_F(SaveFidelityTest, DeletedEntriesGoAndWhatWasNotReadStaysUnread) {
  LoadFrom(Joined({"[Common]", "; head", "1=x|a", "2=x|b", "3=x|c", "3=x|written twice", "[Common]", "9=x|unread"},
                  "\n"));
  OpCodes.Delete(1);
  Titles.Delete(1);
  Save();
  EXPECT_EQ(ReadWholeFile(path), Joined({"[Common]", "; head", "1=x|a", "2=x|c", "3=", "3=x|written twice", "[Common]",
                                         "9=x|unread", "", "[Control]", "Wait=1000", "StartWait=5"},
                                        "\n"));
  Load();
  EXPECT_EQ(LoadedEntries(), (Entries{{"x", "a"}, {"x", "c"}}));
}

TEST_F(SaveFidelityTest, ATitleThatWouldBreakItsLineIsRefusedAndTheFileStays) {
  const std::string before = Joined({"[Common]", "1=x|a"}, "\r\n");
  for (const std::string& title : {std::string("pasted\r\nbreak"), std::string("lone\rCR"), std::string("a\0b", 3)}) {
    LoadFrom(before);
    OpCodes.Add("x");
    Titles.Add(title);
    ExpectCannotWrite([&] { Save(); }, path);
    EXPECT_EQ(ReadWholeFile(path), before);
  }
}

// Only names that the program's own naming of its temporary files produces,
// for this file, in its folder.
TEST_F(SaveFidelityTest, SaveRemovesStaleTemporaryFilesOfThisFileOnly) {
  const Lines stale = {"Quendrix.INI.tmp123", "Quendrix.INI.tmp4294967295", "Quendrix.INI.tmp0"};
  const Lines others = {"Quendrix.INI.tmp",     "Quendrix.INI.tmpx1",   "Quendrix.INI.tmp12.bak",
                        "Other.INI.tmp5",       "quendrix.ini.tmp7",    "Quendrix.INI.tmp12345678901",
                        "Quendrix.INI.bak.tmp1", "XQuendrix.INI.tmp1"};
  LoadFrom(Joined({"[Common]", "1=x|a"}, "\r\n"));
  for (const std::string& name : stale) WriteWholeFile(directory.Path(name), "[Common]\r\n1=x|half");
  for (const std::string& name : others) WriteWholeFile(directory.Path(name), "keep");
  Save();
  for (const std::string& name : stale) EXPECT_FALSE(std::filesystem::exists(directory.Path(name))) << name;
  for (const std::string& name : others) EXPECT_TRUE(std::filesystem::exists(directory.Path(name))) << name;
  Load();
  EXPECT_EQ(LoadedEntries(), (Entries{{"x", "a"}}));
}

// Inputs the round-trip fuzz target found, loaded, saved and loaded again:
// the same entries, timings and other sections.
TEST_F(SaveFidelityTest, FuzzFoundFilesRoundTrip) {
  const std::string found[] = {
      // an edit leaves only bytes that read as UTF-8 (a mark in mid-file)
      "[Common]\r\n1=xp|advert\r\n1=xp|werbung\r\n2\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE=mf|- IE \b4=mf} "
      "Internet Explornr\r\n\r\n[Contro\r\n\xEF\xBB\xBF;cartWait=10\r\n",
  };
  for (const std::string& contents : found) {
    for (const CodePage* ansi : {static_cast<const CodePage*>(nullptr), &Windows1252CodePage()}) {
      files.ansiCodePage = ansi;
      LoadFrom(contents);
      const Entries entries = LoadedEntries();
      const Lines other = IniFile(files, path).ReadSectionValues("Contro");
      Save();
      Load();
      EXPECT_EQ(LoadedEntries(), entries);
      EXPECT_EQ(IniFile(files, path).ReadSectionValues("Contro"), other);
    }
  }
}

}  // namespace
}  // namespace quendrix
