/*
 * Cases UTF-8 text in place by walking it one sequence at a time with Utf8SequenceLength, decoding
 * each well-formed sequence to a code point, mapping it through QChar's case functions and writing
 * the result back only when it encodes to the same number of bytes. Bytes that start no
 * well-formed sequence are stepped over one at a time. Upper and Lower differ only in the mapping
 * they hand to MapInPlace.
 */
#include "linux/Utf8Case.h"

#include <QChar>

#include "base/Utf8.h"

namespace quendrix::linuxqt {
namespace {

// Expects a sequence already checked by Utf8SequenceLength, so `length` is 1 to 4. For example
// 0xC3 0xA4: (0xC3 & 0x1F) = 0x03, then (0x03 << 6) | (0xA4 & 0x3F) = 0xE4.
char32_t Decode(const char* bytes, std::size_t length) {
  const auto byte = [bytes](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(bytes[i])); };
  if (length == 1) return byte(0);
  static constexpr char32_t kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t code = byte(0) & kLeadMask[length];
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3F);
  return code;
}

// The shortest encoding's length, which MapInPlace compares with the length the text already has.
std::size_t EncodedLength(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

// `length` must equal EncodedLength(code): the last bytes take six bits each, and whatever remains
// goes into the lead byte beside its marker, so a longer code would spill into the marker bits.
void Encode(char32_t code, char* bytes, std::size_t length) {
  if (length == 1) {
    bytes[0] = static_cast<char>(code);
    return;
  }
  static constexpr unsigned char kLeadMark[] = {0, 0, 0xC0, 0xE0, 0xF0};
  for (std::size_t i = length - 1; i > 0; --i) {
    bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
    code >>= 6;
  }
  bytes[0] = static_cast<char>(kLeadMark[length] | code);
}

template <class Mapping>
void MapInPlace(char* text, std::size_t length, Mapping map) {
  std::size_t i = 0;
  while (i < length) {
    const std::size_t sequence = Utf8SequenceLength(std::string_view(text + i, length - i));
    // A malformed byte is skipped alone, so a well-formed sequence right after it is still cased.
    if (sequence == 0) {
      ++i;
      continue;
    }
    const char32_t mapped = map(Decode(text + i, sequence));
    // U+00E4 and U+00C4 both take two bytes and are swapped; U+0131 maps to ASCII 'I', one byte,
    // so it stays and the text keeps its length.
    if (EncodedLength(mapped) == sequence) Encode(mapped, text + i, sequence);
    i += sequence;
  }
}

}  // namespace

void Utf8Case::Upper(char* text, std::size_t length) const {
  MapInPlace(text, length, [](char32_t code) { return QChar::toUpper(code); });
}

void Utf8Case::Lower(char* text, std::size_t length) const {
  MapInPlace(text, length, [](char32_t code) { return QChar::toLower(code); });
}

}  // namespace quendrix::linuxqt
