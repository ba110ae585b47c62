#pragma once
// The operation letters of an entry and what each does to a window.
#include <optional>
#include <string_view>

namespace quendrix {

enum class Operation { Close, Front, Minimize, Maximize };

// 'x', 'f', 'i', 'm'; nothing for 'p' and every other byte.
std::optional<Operation> OperationOf(char letter);
// "close", "front", "minimize", "maximize".
std::string_view OperationName(Operation operation);

}  // namespace quendrix
