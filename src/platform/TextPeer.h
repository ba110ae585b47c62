#pragma once
// A native control's text: an edit's contents, or a label's, group box's,
// button's or check box's caption.
#include <string>

namespace quendrix {

class TextPeer {
 public:
  virtual ~TextPeer() = default;
  virtual std::string GetText() = 0;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace quendrix
