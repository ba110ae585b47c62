#include "base/WholeNumber.h"

#include <optional>

namespace quendrix {
namespace {

constexpr std::uint64_t kLargestDecimal = 2147483647;
constexpr std::uint64_t kLargestPattern = 0xFFFFFFFF;

std::optional<unsigned> DigitValue(char c, unsigned base) {
  unsigned value = base;
  if (c >= '0' && c <= '9') value = static_cast<unsigned>(c - '0');
  else if (c >= 'a' && c <= 'f') value = static_cast<unsigned>(c - 'a' + 10);
  else if (c >= 'A' && c <= 'F') value = static_cast<unsigned>(c - 'A' + 10);
  if (value >= base) return std::nullopt;
  return value;
}

// Stops as soon as the value passes the limit, so no length of digits can
// overflow the accumulator.
std::optional<std::uint64_t> DigitsValue(std::string_view digits, unsigned base, std::uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const std::optional<unsigned> digit = DigitValue(c, base);
    if (!digit) return std::nullopt;
    value = value * base + *digit;
    if (value > limit) return std::nullopt;
  }
  return value;
}

std::int32_t ParseHexPattern(std::string_view digits, std::int32_t defaultValue) {
  const std::optional<std::uint64_t> pattern = DigitsValue(digits, 16, kLargestPattern);
  if (!pattern) return defaultValue;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(*pattern));
}

std::int32_t ParseSignedDecimal(std::string_view text, std::int32_t defaultValue) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  const std::optional<std::uint64_t> magnitude = DigitsValue(text, 10, kLargestDecimal);
  if (!magnitude) return defaultValue;
  const auto value = static_cast<std::int32_t>(*magnitude);
  return negative ? -value : value;
}

}  // namespace

std::int32_t ParseWholeNumber(std::string_view text, std::int32_t defaultValue) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return defaultValue;
  text.remove_prefix(start);
  if (text.front() == '$') return ParseHexPattern(text.substr(1), defaultValue);
  return ParseSignedDecimal(text, defaultValue);
}

}  // namespace quendrix
