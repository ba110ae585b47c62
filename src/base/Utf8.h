#pragma once
// UTF-8 without any text library: where a sequence ends, whether a text is
// UTF-8 at all, where a text may be cut, and the way to and from UTF-16.
#include <cstddef>
#include <string>
#include <string_view>

namespace quendrix {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0
// when none starts there (stray continuation byte, overlong form, surrogate,
// beyond U+10FFFF, or cut short).
std::size_t Utf8SequenceLength(std::string_view text);

bool IsValidUtf8(std::string_view text);

// The largest length not above `maxBytes` that does not end inside a
// sequence.
std::size_t Utf8CutLength(std::string_view text, std::size_t maxBytes);

// UTF-16 units: the length of a text as the system's wide calls count it. A
// character beyond U+FFFF takes two units, any other one, and so does a byte
// that starts no well-formed sequence (it stands for U+FFFD).
std::size_t Utf16Length(std::string_view text);
// The bytes of the longest start of `text` that takes at most `maxUnits`
// UTF-16 units without splitting a character.
std::size_t Utf8PrefixOfUnits(std::string_view text, std::size_t maxUnits);

// The code point of the well-formed sequence of `length` bytes at the start
// of `text` (a length Utf8SequenceLength gave).
char32_t DecodeUtf8Sequence(std::string_view text, std::size_t length);

void AppendUtf8(std::string& text, char32_t codePoint);
// Writes the UTF-8 form of codePoint (at most 4 bytes) and returns the end.
char* EncodeUtf8(char32_t codePoint, char* out);

// Valid UTF-8 to UTF-16; bytes that are no UTF-8 become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
// UTF-16 to UTF-8; a surrogate without its partner becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point at the start of a non-empty `text` and the bytes it takes. A
// byte that starts no well-formed sequence reads as U+FFFD, one byte long.
struct Utf8Character {
  char32_t code;
  std::size_t length;
};
inline Utf8Character DecodeUtf8(std::string_view text) {
  const std::size_t length = Utf8SequenceLength(text);
  if (length == 0) return {kReplacementCharacter, 1};
  return {DecodeUtf8Sequence(text, length), length};
}

}  // namespace quendrix
