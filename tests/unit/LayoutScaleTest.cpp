#include <gtest/gtest.h>

#include "ui/LayoutScale.h"

namespace quendrix {
namespace {

TEST(LayoutScale, RoundsToTheNearestPixelHalvesAwayFromZero) {
  struct Case {
    int dpi, design, pixels;
  };
  const Case cases[] = {{96, 403, 403}, {144, 403, 605}, {144, 17, 26}, {120, 21, 26},
                        {144, -3, -5},  {192, 274, 548}, {72, 3, 2},    {144, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(LayoutScale::ForDpi(c.dpi)(c.design), c.pixels) << c.dpi << " dpi, " << c.design;
  EXPECT_EQ(LayoutScale::ForDpi(144)(LayoutRect{274, 200, 490, 403}), (LayoutRect{411, 300, 735, 605}));
  // 8 points: 11 pixels at 96 dpi (10.67 rounded), 16 at 144, 13 at 120.
  EXPECT_EQ(LayoutScale::ForDpi(96).FontPixels(8), 11);
  EXPECT_EQ(LayoutScale::ForDpi(144).FontPixels(8), 16);
  EXPECT_EQ(LayoutScale::ForDpi(120).FontPixels(8), 13);
}

// The dialog's client area of 490 x 403 with a frame of 6 x 35 pixels.
TEST(LayoutScale, FittingScaleShrinksOnlyWhatWouldReachPastTheWorkArea) {
  const LayoutSize client{490, 403};
  const LayoutSize frame{6, 35};
  const LayoutRect screen1280x800{0, 0, 1280, 800};

  const LayoutScale at144 = FittingScale(LayoutScale::ForDpi(144), client, frame, screen1280x800);
  EXPECT_EQ(at144(403), 605);  // fits: the screen's own scale

  const LayoutScale at192 = FittingScale(LayoutScale::ForDpi(192), client, frame, screen1280x800);
  EXPECT_EQ(at192(403), 765);  // 800 less the frame
  EXPECT_LE(at192(490) + frame.width, 1280);

  const LayoutScale narrow = FittingScale(LayoutScale::ForDpi(96), client, frame, LayoutRect{0, 0, 400, 800});
  EXPECT_EQ(narrow(490), 394);
  EXPECT_LE(narrow(403) + frame.height, 800);

  const LayoutScale tiny = FittingScale(LayoutScale::ForDpi(96), client, frame, LayoutRect{0, 0, 4, 4});
  EXPECT_EQ(tiny(403), 403) << "no room at all: the design as it is, not a form of no size";
}

TEST(LayoutScale, KeepOnScreenMovesTheLeastIntoTheWorkArea) {
  const LayoutRect work{0, 0, 1280, 770};
  struct Case {
    LayoutRect window, placed;
  };
  const Case cases[] = {
      {{411, 300, 741, 640}, {411, 130, 741, 640}},   // lower edge past the work area: moved up
      {{274, 200, 496, 438}, {274, 200, 496, 438}},   // inside: unchanged
      {{-50, -20, 496, 438}, {0, 0, 496, 438}},       // above and left of it
      {{1000, 100, 496, 438}, {784, 100, 496, 438}},  // right edge past it
      {{100, 100, 1400, 900}, {0, 0, 1400, 900}},     // larger: its top left corner in the work area
  };
  for (const Case& c : cases) EXPECT_EQ(KeepOnScreen(c.window, work), c.placed) << c.window.left << "," << c.window.top;

  const LayoutRect secondMonitor{1280, 0, 1920, 1040};
  EXPECT_EQ(KeepOnScreen({3000, 900, 496, 438}, secondMonitor), (LayoutRect{2704, 602, 496, 438}));
}

}  // namespace
}  // namespace quendrix
