#pragma once
// The windows a non-permanent entry has already dealt with. Only membership
// matters, so handles are kept as values in ascending order and looked up by
// halving; a tick asks only for windows that an entry matched.
#include <algorithm>
#include <vector>

#include "platform/Desktop.h"

namespace quendrix {

class HandleSet {
 public:
  bool Contains(WindowHandle window) const { return std::binary_search(handles_.begin(), handles_.end(), window); }
  // Adding a handle that is already present changes nothing.
  void Add(WindowHandle window);
  void Remove(WindowHandle window) { std::erase(handles_, window); }
  // Drops, in one pass, every handle for which gone(handle) is true, asking
  // once per handle; the others keep their order.
  template <class Predicate>
  void RemoveIf(Predicate gone) {
    std::erase_if(handles_, gone);
  }

  int Count() const { return static_cast<int>(handles_.size()); }
  const std::vector<WindowHandle>& Items() const { return handles_; }

 private:
  std::vector<WindowHandle> handles_;
};

}  // namespace quendrix
