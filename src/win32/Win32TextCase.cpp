/*
 * Builds the system's byte case tables once per process, on the first call to SystemTextCase. The
 * table is a function-local static, so the language makes its first construction happen only once,
 * even across threads.
 */
#include "win32/Win32TextCase.h"

#include "win32/Win32.h"

namespace quendrix::win32 {
namespace {

TableCase MakeSystemTextCase() {
  TableCase::Table upper{};
  TableCase::Table lower{};
  // Each of the 256 byte values goes through the system calls on its own as a one-byte buffer. A
  // byte with no case maps to itself.
  for (int c = 0; c < 256; ++c) {
    char up = static_cast<char>(c);
    char down = static_cast<char>(c);
    ::CharUpperBuffA(&up, 1);
    ::CharLowerBuffA(&down, 1);
    upper[static_cast<std::size_t>(c)] = static_cast<unsigned char>(up);
    lower[static_cast<std::size_t>(c)] = static_cast<unsigned char>(down);
  }
  return TableCase(upper, lower);
}

}  // namespace

const TableCase& SystemTextCase() {
  // Built at the first call. A later change of the system code page is not seen.
  static const TableCase instance = MakeSystemTextCase();
  return instance;
}

}  // namespace quendrix::win32
