/*
 * Scales design pixels by a ratio with MulDiv-style rounding and compares scales exactly by
 * cross-multiplying. It shrinks the scale when a form would not fit the work area, and moves
 * windows inside that area.
 */
#include "ui/LayoutScale.h"

#include <algorithm>
#include <cstdint>

namespace quendrix {
namespace {

int MultiplyDivide(int value, int numerator, int denominator) {
  // The 64-bit product keeps large values times a DPI numerator from overflowing int.
  const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
  const std::int64_t half = denominator / 2;
  // For value 3 at 3/2, the product is 9 and half is 1, so (9+1)/2 = 5. For value -3, (-9-1)/2 =
  // -5.
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// The left (or top) edge that keeps a span of `length` inside [low, high].
int Clamp(int start, int length, int low, int high) {
  // With low 0, high 100 and length 40, start is held in [0, 60], so 80 becomes 60. A length of
  // 100 or more starts at 0.
  if (length >= high - low) return low;
  return std::clamp(start, low, high - length);
}

}  // namespace

int LayoutScale::operator()(int designPixels) const {
  return MultiplyDivide(designPixels, numerator_, denominator_);
}

// 72 points to the inch, 96 design pixels to the inch.
int LayoutScale::FontPixels(int points) const { return MultiplyDivide(points * 4, numerator_, denominator_ * 3); }

LayoutRect LayoutScale::operator()(const LayoutRect& design) const {
  return {(*this)(design.left), (*this)(design.top), (*this)(design.width), (*this)(design.height)};
}

bool LayoutScale::operator<(const LayoutScale& other) const {
  // Cross-multiplying compares the ratios without division, so 2/3 and 4/6 come out equal.
  return static_cast<std::int64_t>(numerator_) * other.denominator_ <
         static_cast<std::int64_t>(other.numerator_) * denominator_;
}

// Equality is of ratios: LayoutScale(2, 1) equals LayoutScale(192, 96).
bool LayoutScale::operator==(const LayoutScale& other) const { return !(*this < other) && !(other < *this); }

LayoutScale FittingScale(LayoutScale screen, LayoutSize client, LayoutSize frame, const LayoutRect& workArea) {
  LayoutScale scale = screen;
  const int roomWidth = workArea.width - frame.width;
  const int roomHeight = workArea.height - frame.height;
  // Take a work area 1000 wide and a frame 20 wide, leaving 980 of room. A client 800 wide at
  // 144/96 needs 1200, so the scale drops to 980/800. A zero or negative room or client size keeps
  // the screen's scale.
  if (client.width > 0 && roomWidth > 0 && screen(client.width) > roomWidth)
    scale = std::min(scale, LayoutScale(roomWidth, client.width));
  if (client.height > 0 && roomHeight > 0 && screen(client.height) > roomHeight)
    scale = std::min(scale, LayoutScale(roomHeight, client.height));
  return scale;
}

LayoutRect KeepOnScreen(const LayoutRect& window, const LayoutRect& workArea) {
  // Only the corner moves; width and height are kept.
  return {Clamp(window.left, window.width, workArea.left, workArea.Right()),
          Clamp(window.top, window.height, workArea.top, workArea.Bottom()), window.width, window.height};
}

}  // namespace quendrix
