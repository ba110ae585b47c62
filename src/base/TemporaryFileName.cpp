/*
 * Builds a save's temporary name by appending ".tmp" and the decimal process number to the path.
 * IsTemporarySuffix checks the mark, then that one to kMostDigits digits follow.
 */
#include "base/TemporaryFileName.h"

#include <algorithm>

namespace quendrix {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp";
// The largest 32-bit value, 4294967295, has ten digits.
constexpr std::size_t kMostDigits = 10;  // a 32-bit process number

}  // namespace

std::string TemporaryFileName(std::string_view path, std::uint32_t processId) {
  std::string name(path);
  return name.append(kTemporaryMark).append(std::to_string(processId));
}

bool IsTemporarySuffix(std::string_view rest) {
  if (rest.substr(0, kTemporaryMark.size()) != kTemporaryMark) return false;
  const std::string_view digits = rest.substr(kTemporaryMark.size());
  // Leading zeros pass; an empty digit run fails.
  return !digits.empty() && digits.size() <= kMostDigits &&
         std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace quendrix
