// The configuration file in the encodings users and older versions wrote:
// each loads its entries, and a save writes it back in its own encoding
// unless a character does not fit an ANSI file.
#include <gtest/gtest.h>

#include <string>

#include "base/TextFileEncoding.h"
#include "base/Utf8.h"
#include "base/Windows1252.h"
#include "fakes/ConfigFixture.h"

namespace quendrix {
namespace {

// The test's own UTF-16, byte by byte, apart from the code under test.
std::string Utf16Bytes(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

const std::string kBom = "\xEF\xBB\xBF";
// "Ärger" and "реклама" in UTF-8 and UTF-16; "Ärger" in Windows-1252.
const std::string kAergerUtf8 = "\xC3\x84rger";
const std::string kAerger1252 = "\xC4rger";
const std::string kReklamaUtf8 = "\xD1\x80\xD0\xB5\xD0\xBA\xD0\xBB\xD0\xB0\xD0\xBC\xD0\xB0";
const std::u16string kAergerUtf16 = u"\u00C4rger";
const std::u16string kReklamaUtf16 = u"\u0440\u0435\u043A\u043B\u0430\u043C\u0430";

std::string File(const std::string& first, const std::string& second = {}) {
  std::string text = "[Common]\r\n1=xp|" + first + "\r\n";
  if (!second.empty()) text += "2=x|" + second + "\r\n";
  return text + "[Control]\r\nWait=1000\r\nStartWait=5\r\n";
}

std::u16string File16(const std::u16string& first, const std::u16string& second = {}) {
  std::u16string text = u"[Common]\r\n1=xp|" + first + u"\r\n";
  if (!second.empty()) text += u"2=x|" + second + u"\r\n";
  return text + u"[Control]\r\nWait=1000\r\nStartWait=5\r\n";
}

struct RoundTrip {
  const char* what;
  bool ansiSystem;  // the system has an ANSI code page (Windows-1252 here)
  std::string before;
  std::string loaded;  // the first entry's title, UTF-8
  std::string added;   // the added entry's title, UTF-8
  std::string after;
};

class TextFileEncodingTest : public ConfigFixture {};

TEST_F(TextFileEncodingTest, EachEncodingLoadsAndSavesAsItself) {
  const std::string ascii = "plain";
  const RoundTrip cases[] = {
      {"ANSI", true, File(kAerger1252), kAergerUtf8, "neu", File(kAerger1252, "neu")},
      {"ANSI, an entry that fits", true, File(ascii), ascii, kAergerUtf8, File(ascii, kAerger1252)},
      {"ANSI on a system with none", false, File(kAerger1252), kAergerUtf8, kAergerUtf8,
       File(kAerger1252, kAerger1252)},
      {"ANSI and a Cyrillic entry", true, File(kAerger1252), kAergerUtf8, kReklamaUtf8,
       kBom + File(kAergerUtf8, kReklamaUtf8)},
      {"ASCII where text files are UTF-8", false, File(ascii), ascii, kReklamaUtf8, File(ascii, kReklamaUtf8)},
      {"UTF-8", true, File(kAergerUtf8), kAergerUtf8, kReklamaUtf8, File(kAergerUtf8, kReklamaUtf8)},
      {"UTF-8 with a mark", true, kBom + File(kAergerUtf8), kAergerUtf8, kReklamaUtf8,
       kBom + File(kAergerUtf8, kReklamaUtf8)},
      {"UTF-8 mark and ANSI entries of an older version", true, kBom + File(kAerger1252), kAergerUtf8, "neu",
       kBom + File(kAergerUtf8, "neu")},
      {"UTF-16 LE from Notepad", true, Utf16Bytes(File16(kAergerUtf16), false), kAergerUtf8, kReklamaUtf8,
       Utf16Bytes(File16(kAergerUtf16, kReklamaUtf16), false)},
      {"UTF-16 BE", false, Utf16Bytes(File16(kReklamaUtf16), true), kReklamaUtf8, kAergerUtf8,
       Utf16Bytes(File16(kReklamaUtf16, kAergerUtf16), true)},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.what);
    files.ansiCodePage = c.ansiSystem ? &Windows1252CodePage() : nullptr;
    LoadFrom(c.before);
    EXPECT_EQ(LoadedEntries(), (Entries{{"xp", c.loaded}}));
    OpCodes.Add("x");
    Titles.Add(c.added);
    Save();
    EXPECT_EQ(ReadWholeFile(path), c.after);
    Load();
    EXPECT_EQ(LoadedEntries(), (Entries{{"xp", c.loaded}, {"x", c.added}}));
  }
}

// "Ã¤" in Windows-1252 is the bytes of "ä" in UTF-8: once "café" goes, the
// file's bytes would all read as UTF-8 and "Ã¤" would load as "ä".
TEST_F(TextFileEncodingTest, AnsiTextWhoseBytesWouldReadAsUtf8IsWrittenWithAMark) {
  files.ansiCodePage = &Windows1252CodePage();
  LoadFrom(File("caf\xE9", "\xC3\xA4"));
  const std::string mojibake = "\xC3\x83\xC2\xA4";
  ASSERT_EQ(LoadedEntries(), (Entries{{"xp", "caf\xC3\xA9"}, {"x", mojibake}}));
  OpCodes.Delete(0);
  Titles.Delete(0);
  Save();
  EXPECT_EQ(ReadWholeFile(path), kBom + "[Common]\r\n1=x|" + mojibake + "\r\n[Control]\r\nWait=1000\r\nStartWait=5\r\n");
  Load();
  EXPECT_EQ(LoadedEntries(), (Entries{{"x", mojibake}}));
}

// Notepad's "Unicode" file: a mark, UTF-16 LE, CR LF, and characters beyond
// the basic plane as surrogate pairs.
TEST_F(TextFileEncodingTest, NotepadUnicodeFileLoadsItsEntries) {
  files.ansiCodePage = &Windows1252CodePage();
  LoadFrom(Utf16Bytes(u"[Common]\r\n1=xp|\u65B0\u95FB\r\n2=x|\U0001F600 smile\r\n[Control]\r\nWait=400\r\n", false));
  EXPECT_EQ(LoadedEntries(), (Entries{{"xp", "\xE6\x96\xB0\xE9\x97\xBB"}, {"x", "\xF0\x9F\x98\x80 smile"}}));
  EXPECT_EQ(Timer1.Interval(), 400u);
}

TEST(TextFileDecoding, BrokenUnicodeReadsAsReplacementCharacters) {
  const std::string replacement = "\xEF\xBF\xBD";
  const struct {
    const char* what;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"odd byte at the end", std::string("\xFF\xFE" "a\0b", 5), "a" + replacement},
      {"lone high surrogate", std::string("\xFF\xFE\x3D\xD8" "a\0", 6), replacement + "a"},
      {"lone low surrogate", std::string("\xFE\xFF\xDE\x00", 4), replacement},
  };
  for (const auto& c : cases) {
    const DecodedText decoded = DecodeTextFile(c.bytes, nullptr);
    EXPECT_EQ(decoded.text, c.text) << c.what;
    TextEncoding encoding = decoded.encoding;
    EXPECT_EQ(DecodeTextFile(EncodeTextFile(decoded.text, encoding, nullptr), nullptr).text, c.text) << c.what;
  }
}

// Every byte has a character and comes back as itself, so an ANSI file the
// program does not understand is written back byte for byte.
TEST(TextFileDecoding, EveryWindows1252ByteReadsAndWritesBack) {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  const std::string text = Windows1252CodePage().ToUtf8(bytes);
  EXPECT_TRUE(IsValidUtf8(text));
  EXPECT_EQ(Windows1252CodePage().FromUtf8(text), bytes);
  EXPECT_EQ(Windows1252CodePage().ToUtf8("\x80\x81\x9F"), "\xE2\x82\xAC\xC2\x81\xC5\xB8");
  EXPECT_EQ(Windows1252CodePage().FromUtf8(kReklamaUtf8), std::nullopt);
}

}  // namespace
}  // namespace quendrix
