#include "base/Utf8.h"

namespace quendrix {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto at = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The bounds of the second byte rule out overlong forms, surrogates and
  // code points past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!IsContinuation(at(i))) return 0;
  return length;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::size_t Utf8CutLength(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  // A sequence has at most three continuation bytes; stepping back further
  // would only eat bytes of a text that is not UTF-8 anyway.
  std::size_t cut = maxBytes;
  while (cut > 0 && maxBytes - cut < 3 && IsContinuation(static_cast<unsigned char>(text[cut]))) --cut;
  return cut;
}

namespace {

// A four-byte sequence is the one beyond U+FFFF; a byte that starts no
// sequence (length 0) stands for one U+FFFD.
std::size_t UnitsOf(std::size_t sequenceLength) { return sequenceLength == 4 ? 2 : 1; }

}  // namespace

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    units += UnitsOf(length);
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return units;
}

std::size_t Utf8PrefixOfUnits(std::string_view text, std::size_t maxUnits) {
  std::size_t bytes = 0;
  std::size_t units = 0;
  while (bytes < text.size()) {
    const std::size_t length = Utf8SequenceLength(text.substr(bytes));
    units += UnitsOf(length);
    if (units > maxUnits) break;
    bytes += length == 0 ? 1 : length;
  }
  return bytes;
}

char32_t DecodeUtf8Sequence(std::string_view text, std::size_t length) {
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t codePoint = static_cast<unsigned char>(text[0]) & kLeadBits[length];
  for (std::size_t i = 1; i < length; ++i) codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  return codePoint;
}

char* EncodeUtf8(char32_t codePoint, char* out) {
  const auto byte = [&out](char32_t value) { *out++ = static_cast<char>(value); };
  if (codePoint < 0x80) {
    byte(codePoint);
  } else if (codePoint < 0x800) {
    byte(0xC0 | (codePoint >> 6));
    byte(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    byte(0xE0 | (codePoint >> 12));
    byte(0x80 | ((codePoint >> 6) & 0x3F));
    byte(0x80 | (codePoint & 0x3F));
  } else {
    byte(0xF0 | (codePoint >> 18));
    byte(0x80 | ((codePoint >> 12) & 0x3F));
    byte(0x80 | ((codePoint >> 6) & 0x3F));
    byte(0x80 | (codePoint & 0x3F));
  }
  return out;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  char bytes[4];
  text.append(bytes, EncodeUtf8(codePoint, bytes));
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    const char32_t codePoint = length == 0 ? kReplacementCharacter : DecodeUtf8Sequence(text, length);
    text.remove_prefix(length == 0 ? 1 : length);
    if (codePoint < 0x10000) {
      result.push_back(static_cast<char16_t>(codePoint));
    } else {
      result.push_back(static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
      result.push_back(static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF)));
    }
  }
  return result;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      AppendUtf8(result, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(result, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacementCharacter : char32_t{unit});
    }
  }
  return result;
}

}  // namespace quendrix
