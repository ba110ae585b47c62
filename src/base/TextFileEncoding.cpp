#include "base/TextFileEncoding.h"

#include <algorithm>

#include "base/Utf8.h"
#include "base/Windows1252.h"

namespace quendrix {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

const CodePage& AnsiOrWindows1252(const CodePage* ansi) { return ansi != nullptr ? *ansi : Windows1252CodePage(); }

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// UTF-8 as it stands; each run of bytes that are no UTF-8 read through the
// code page. An older version added 8-bit entries to files that begin with a
// UTF-8 mark; they read as it meant them.
std::string RepairedUtf8(std::string_view bytes, const CodePage& codePage) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    std::size_t valid = 0;
    for (std::size_t length; valid < bytes.size() && (length = Utf8SequenceLength(bytes.substr(valid))) != 0;)
      valid += length;
    text.append(bytes.substr(0, valid));
    bytes.remove_prefix(valid);
    std::size_t invalid = 0;
    while (invalid < bytes.size() && Utf8SequenceLength(bytes.substr(invalid)) == 0) ++invalid;
    text.append(codePage.ToUtf8(bytes.substr(0, invalid)));
    bytes.remove_prefix(invalid);
  }
  return text;
}

std::string Utf16ToText(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  std::string text = Utf16ToUtf8(units);
  if (bytes.size() % 2 != 0) AppendUtf8(text, kReplacementCharacter);  // a byte cut off its unit
  return text;
}

std::string TextToUtf16(std::string_view text, bool bigEndian) {
  std::string bytes(bigEndian ? kUtf16BeMark : kUtf16LeMark);
  for (const char16_t unit : Utf8ToUtf16(text)) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes.push_back(bigEndian ? high : low);
    bytes.push_back(bigEndian ? low : high);
  }
  return bytes;
}

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

}  // namespace

DecodedText DecodeTextFile(std::string_view bytes, const CodePage* ansi) {
  if (StartsWith(bytes, kUtf8Mark))
    return {RepairedUtf8(bytes.substr(kUtf8Mark.size()), AnsiOrWindows1252(ansi)), TextEncoding::Utf8WithBom};
  if (StartsWith(bytes, kUtf16LeMark)) return {Utf16ToText(bytes.substr(2), false), TextEncoding::Utf16Le};
  if (StartsWith(bytes, kUtf16BeMark)) return {Utf16ToText(bytes.substr(2), true), TextEncoding::Utf16Be};
  if (IsAscii(bytes))
    return {std::string(bytes), ansi != nullptr ? TextEncoding::Ansi : TextEncoding::Utf8};
  if (IsValidUtf8(bytes)) return {std::string(bytes), TextEncoding::Utf8};
  return {AnsiOrWindows1252(ansi).ToUtf8(bytes), TextEncoding::Ansi};
}

// The bytes of a file without a mark say nothing of their encoding: an ANSI
// text may come out as bytes that read as UTF-8 or begin like a mark (an edit
// removed the only byte that was no UTF-8). Such a text is written with a
// UTF-8 mark, so that it reads back as it is.
std::string EncodeTextFile(std::string_view text, TextEncoding& encoding, const CodePage* ansi) {
  const CodePage& codePage = AnsiOrWindows1252(ansi);
  const std::string valid = IsValidUtf8(text) ? std::string(text) : RepairedUtf8(text, codePage);
  std::optional<std::string> bytes;
  switch (encoding) {
    case TextEncoding::Ansi:
      bytes = codePage.FromUtf8(valid);
      break;
    case TextEncoding::Utf8:
      bytes = valid;
      break;
    case TextEncoding::Utf8WithBom:
      return std::string(kUtf8Mark) + valid;
    case TextEncoding::Utf16Le:
      return TextToUtf16(valid, false);
    case TextEncoding::Utf16Be:
      return TextToUtf16(valid, true);
  }
  if (bytes && DecodeTextFile(*bytes, ansi).text == valid) return std::move(*bytes);
  encoding = TextEncoding::Utf8WithBom;
  return std::string(kUtf8Mark) + valid;
}

}  // namespace quendrix
