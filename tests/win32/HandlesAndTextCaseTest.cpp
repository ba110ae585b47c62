/*
 * Checks that window handles survive the 32-bit round trip with sign extension, and that the
 * system text case maps ASCII and the code page's letters under Windows-1252 while leaving other
 * bytes and zero bytes alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "win32/Handles.h"
#include "win32/Win32TextCase.h"

namespace quendrix::win32 {
namespace {

TEST(HandlesTest, AWindowHandleSurvivesTheTripThroughThirtyTwoBits) {
  const HWND desktop = ::GetDesktopWindow();
  EXPECT_EQ(ToHwnd(ToHandle(desktop)), desktop);
  EXPECT_EQ(ToHandle(nullptr), 0u);
  EXPECT_EQ(ToHwnd(0), nullptr);
}

TEST(HandlesTest, TheUpperHalfIsTheSignExtensionOfTheLowerHalf) {
  // 0x80000010 has its top bit set, so it widens as the signed value -0x7FFFFFF0; 0x7FFFFFF0 has
  // that bit clear and comes back unchanged.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(ToHwnd(0x80000010u)),
            static_cast<std::uintptr_t>(static_cast<std::intptr_t>(-0x7FFFFFF0)));
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(ToHwnd(0x7FFFFFF0u)), 0x7FFFFFF0u);
}

// Wine's default ANSI code page is Windows-1252.
TEST(SystemTextCaseTest, MapsAsciiAndTheCodePagesLetters) {
  ASSERT_EQ(::GetACP(), 1252u);
  const TextCase& textCase = SystemTextCase();
  EXPECT_EQ(textCase.Upper(std::string("advert \xE4\xF6\xFC\xFF\x9A")), "ADVERT \xC4\xD6\xDC\x9F\x8A");
  EXPECT_EQ(textCase.Lower(std::string("WERBUNG \xC4\xD6\xDC")), "werbung \xE4\xF6\xFC");
  EXPECT_EQ(textCase.Upper(std::string("\xDF\xF7 1|-")), "\xDF\xF7 1|-") << "no capital of sharp s; the division sign is no letter";
}

TEST(SystemTextCaseTest, LeavesTheZeroByteInPlace) {
  // The length argument keeps the zero byte, which the mapping must pass through.
  const std::string text("a\0b", 3);
  EXPECT_EQ(SystemTextCase().Upper(text), std::string("A\0B", 3));
}

}  // namespace
}  // namespace quendrix::win32
