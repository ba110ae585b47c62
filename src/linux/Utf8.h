#pragma once
// Byte-level UTF-8 facts the Linux layer needs without any text library:
// where a sequence ends, whether a text is UTF-8 at all, and where a text may
// be cut.
#include <cstddef>
#include <string_view>

namespace quendrix::linuxqt {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0
// when none starts there (stray continuation byte, overlong form, surrogate,
// beyond U+10FFFF, or cut short).
std::size_t Utf8SequenceLength(std::string_view text);

bool IsValidUtf8(std::string_view text);

// The largest length not above `maxBytes` that does not end inside a
// sequence.
std::size_t Utf8CutLength(std::string_view text, std::size_t maxBytes);

}  // namespace quendrix::linuxqt
