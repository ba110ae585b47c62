#pragma once
#include <string>

namespace quendrix {

// The text of the Info box.
inline std::string InfoText() {
  return "Quendrix 1.1\n\n"
         "Closes, maximizes, minimizes or brings to the front the windows whose title "
         "contains one of the configured texts.\n\n"
         "Copyright (C) 2026 Quendrix project";
}

}  // namespace quendrix
