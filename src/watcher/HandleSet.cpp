#include "watcher/HandleSet.h"

namespace quendrix {

void HandleSet::Add(WindowHandle window) {
  const auto place = std::lower_bound(handles_.begin(), handles_.end(), window);
  if (place == handles_.end() || *place != window) handles_.insert(place, window);
}

}  // namespace quendrix
