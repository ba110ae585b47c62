/*
 * Builds the Windows-1252 upper and lower tables once, as a function-local static whose
 * initialization C++ makes thread-safe.
 */
#include "base/TextCase.h"

namespace quendrix {
namespace {

TableCase MakeWindows1252Case() {
  TableCase::Table upper{};
  TableCase::Table lower{};
  // Starts from the identity, so every byte that is not paired maps to itself.
  for (int c = 0; c < 256; ++c) upper[c] = lower[c] = static_cast<unsigned char>(c);
  auto pair = [&](int small, int capital) {
    upper[small] = static_cast<unsigned char>(capital);
    lower[capital] = static_cast<unsigned char>(small);
  };
  for (int c = 'a'; c <= 'z'; ++c) pair(c, c - 32);
  // Skipping 0xF7 leaves it and 0xD7 unpaired, so both map to themselves.
  for (int c = 0xE0; c <= 0xFE; ++c)
    if (c != 0xF7) pair(c, c - 32);
  pair(0x9A, 0x8A);  // š Š
  pair(0x9C, 0x8C);  // œ Œ
  pair(0x9E, 0x8E);  // ž Ž
  pair(0xFF, 0x9F);  // ÿ Ÿ
  return TableCase(upper, lower);
}

}  // namespace

const TableCase& Windows1252Case() {
  static const TableCase instance = MakeWindows1252Case();
  return instance;
}

}  // namespace quendrix
