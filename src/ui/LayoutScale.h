#pragma once
// Lengths of a form's design (pixels at 96 dots per inch) on a real screen,
// and the rules that keep a form on that screen: the same on every backend,
// which only measures its screen, work area and window frame.

namespace quendrix {

struct LayoutRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const LayoutRect&) const = default;
};

struct LayoutSize {
  int width = 0;
  int height = 0;
};

// Design pixels times numerator / denominator, rounded to the nearest pixel
// (halves away from zero), as the system's MulDiv rounds.
class LayoutScale {
 public:
  constexpr LayoutScale() = default;
  constexpr LayoutScale(int numerator, int denominator) : numerator_(numerator), denominator_(denominator) {}

  // The scale of a screen of `dpi` dots per inch.
  static constexpr LayoutScale ForDpi(int dpi) { return LayoutScale(dpi, 96); }

  int operator()(int designPixels) const;
  // A font's character height in pixels for its size in points.
  int FontPixels(int points) const;
  LayoutRect operator()(const LayoutRect& design) const;
  bool operator<(const LayoutScale& other) const;
  bool operator==(const LayoutScale& other) const;

 private:
  int numerator_ = 1;
  int denominator_ = 1;
};

// The scale at which a form whose client area is `client` (design pixels)
// fits the work area `workArea` together with its window frame `frame`: the
// screen's own where it fits, otherwise the largest that does, so a form on a
// small screen at a high DPI shrinks rather than reaching past the screen.
LayoutScale FittingScale(LayoutScale screen, LayoutSize client, LayoutSize frame, const LayoutRect& workArea);

// The window moved the least distance that puts it inside the work area. One
// still larger than the work area keeps its top left corner there, where its
// caption bar stays within reach.
LayoutRect KeepOnScreen(const LayoutRect& window, const LayoutRect& workArea);

}  // namespace quendrix
