#include "base/UnicodeCase.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "base/CaseData.h"
#include "base/Utf8.h"

namespace quendrix {
namespace {

// One mapping laid out for look-up in constant time: code points in blocks of
// 128, a block where nothing changes shared by all such blocks.
class CaseTable {
 public:
  explicit CaseTable(const casedata::Mapping& mapping) : mapping_(mapping), blockOf_(kBlocks, 0), entries_(kBlockSize, 0) {
    for (const casedata::Range& range : mapping.ranges)
      for (char32_t code = range.first; code <= range.last; code += range.step) Set(code, range.delta);
    for (std::size_t i = 0; i < mapping.specials.size(); ++i)
      Set(mapping.specials[i].code, kSpecialBase + static_cast<std::int32_t>(i));
  }

  // Writes what code maps to and returns the end.
  char* Put(char32_t code, char* out) const {
    const std::int32_t entry = Entry(code);
    if (entry < kSpecialBase) return EncodeUtf8(static_cast<char32_t>(static_cast<std::int32_t>(code) + entry), out);
    for (const char32_t* mapped = mapping_.specials[static_cast<std::size_t>(entry - kSpecialBase)].mapping; *mapped;
         ++mapped)
      out = EncodeUtf8(*mapped, out);
    return out;
  }

 private:
  static constexpr unsigned kBlockBits = 7;
  static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockBits;
  static constexpr std::size_t kBlocks = (0x10FFFF >> kBlockBits) + 1;
  // Above every delta between two code points.
  static constexpr std::int32_t kSpecialBase = 0x200000;

  // 0 where code maps to itself; the delta to its one code point; or
  // kSpecialBase plus the index of its special.
  std::int32_t Entry(char32_t code) const {
    return entries_[(std::size_t{blockOf_[code >> kBlockBits]} << kBlockBits) | (code & (kBlockSize - 1))];
  }

  void Set(char32_t code, std::int32_t entry) {
    std::uint16_t& block = blockOf_[code >> kBlockBits];
    if (block == 0) {
      block = static_cast<std::uint16_t>(entries_.size() >> kBlockBits);
      entries_.resize(entries_.size() + kBlockSize, 0);
    }
    entries_[(std::size_t{block} << kBlockBits) | (code & (kBlockSize - 1))] = entry;
  }

  const casedata::Mapping& mapping_;
  std::vector<std::uint16_t> blockOf_;
  std::vector<std::int32_t> entries_;
};

const CaseTable& FoldTable() {
  static const CaseTable table(casedata::kFold);
  return table;
}

constexpr std::array<char, 128> kAsciiFold = [] {
  std::array<char, 128> fold{};
  for (int c = 0; c < 128; ++c) fold[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return fold;
}();

std::string Map(const CaseTable& table, std::string_view text) {
  std::string mapped(kMaxFoldGrowth * text.size(), '\0');
  char* out = mapped.data();
  while (!text.empty()) {
    const Utf8Character character = DecodeUtf8(text);
    out = table.Put(character.code, out);
    text.remove_prefix(character.length);
  }
  mapped.resize(static_cast<std::size_t>(out - mapped.data()));
  return mapped;
}

}  // namespace

namespace {

// With kToZero, ends at the first zero byte as well: a zero is no ASCII
// character to the run's test, and so costs nothing there.
template <bool kToZero>
Folding Fold(std::string_view text, char* out, std::size_t maxUnits) {
  const CaseTable& table = FoldTable();
  char* const start = out;
  std::size_t i = 0;
  std::size_t units = 0;
  const auto inAsciiRun = [](char c) {
    return kToZero ? static_cast<signed char>(c) > 0 : static_cast<signed char>(c) >= 0;
  };
  while (i < text.size()) {
    // A run of ASCII, one unit a byte, as far as the units go.
    const std::size_t room = maxUnits - units;
    const std::size_t runEnd = text.size() - i <= room ? text.size() : i + room;
    const std::size_t runStart = i;
    for (; i < runEnd && inAsciiRun(text[i]); ++i) *out++ = kAsciiFold[static_cast<unsigned char>(text[i])];
    units += i - runStart;
    if (i == runEnd || (kToZero && text[i] == '\0')) break;
    const Utf8Character character = DecodeUtf8(text.substr(i));
    const std::size_t taken = character.code > 0xFFFF ? 2 : 1;
    if (units + taken > maxUnits) break;
    units += taken;
    i += character.length;
    if (character.code == kReplacementCharacter)
      *out++ = kUnreadableFolded;
    else
      out = table.Put(character.code, out);
  }
  return {i, static_cast<std::size_t>(out - start)};
}

}  // namespace

Folding FoldCase(std::string_view text, char* out, std::size_t maxUnits) { return Fold<false>(text, out, maxUnits); }

Folding FoldCaseToZero(std::string_view text, char* out, std::size_t maxUnits) {
  return Fold<true>(text, out, maxUnits);
}

std::string FoldCase(std::string_view text) {
  std::string folded(kMaxFoldGrowth * text.size(), '\0');
  folded.resize(FoldCase(text, folded.data()).written);
  return folded;
}

std::string UpperCase(std::string_view text) {
  static const CaseTable table(casedata::kUpper);
  return Map(table, text);
}

std::string LowerCase(std::string_view text) {
  static const CaseTable table(casedata::kLower);
  return Map(table, text);
}

}  // namespace quendrix
