/*
 * Checks that ToHandle and ToHwnd round-trip a real window handle and null, and that ToHwnd
 * sign-extends a value whose top bit is set.
 */
#include <gtest/gtest.h>

#include "win32/Handles.h"

namespace quendrix::win32 {
namespace {

TEST(HandlesTest, AWindowHandleSurvivesTheTripThroughThirtyTwoBits) {
  const HWND desktop = ::GetDesktopWindow();
  EXPECT_EQ(ToHwnd(ToHandle(desktop)), desktop);
  EXPECT_EQ(ToHandle(nullptr), 0u);
  EXPECT_EQ(ToHwnd(0), nullptr);
}

TEST(HandlesTest, TheUpperHalfIsTheSignExtensionOfTheLowerHalf) {
  // 0x80000010 read as a signed 32-bit value is -0x7FFFFFF0.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(ToHwnd(0x80000010u)),
            static_cast<std::uintptr_t>(static_cast<std::intptr_t>(-0x7FFFFFF0)));
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(ToHwnd(0x7FFFFFF0u)), 0x7FFFFFF0u);
}

}  // namespace
}  // namespace quendrix::win32
