#pragma once
// Upper case, lower case and case folding of UTF-8 text for every script,
// from the Unicode tables in CaseData.cpp; the same on every platform.
//
// Case-insensitive matching folds both sides with full case folding and
// compares bytes. Full folding (not the simple one-to-one kind) is what makes
// "straße" and "STRASSE" the same text, as a reader expects; the Turkic
// mappings are left out, since which of them holds depends on the language
// of a window's title, which nobody knows: "I" folds to "i", "İ" to "i" with a
// combining dot above, and the dotless "ı" stays itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quendrix {

// What a character that could not be read (a byte that is not UTF-8, or
// U+FFFD, which a backend gives for one) folds to: a byte that no UTF-8 text
// holds, so that it matches no fragment.
inline constexpr char kUnreadableFolded = '\xFF';
// A text folds to at most this many times its length in bytes.
inline constexpr std::size_t kMaxFoldGrowth = 3;

// Writes the folding of the longest start of text that takes at most maxUnits
// UTF-16 units to out, which has room for kMaxFoldGrowth times text.size()
// bytes. Units are counted as the system's wide calls count them (a character
// beyond U+FFFF takes two, a byte that is not UTF-8 one, as the U+FFFD it
// stands for), and a character that does not fit whole is left out whole:
// this is where a window title is cut to the length the system's own call
// gives. ASCII costs one table look-up a byte.
struct Folding {
  std::size_t read;     // bytes of text folded
  std::size_t written;  // bytes written to out
};
Folding FoldCase(std::string_view text, char* out, std::size_t maxUnits = SIZE_MAX);
// The same, ending at the first zero byte too, where a window title ends.
Folding FoldCaseToZero(std::string_view text, char* out, std::size_t maxUnits);
std::string FoldCase(std::string_view text);

// For display; a byte that is not UTF-8 becomes U+FFFD.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

}  // namespace quendrix
