#include "watcher/Operations.h"

namespace quendrix {

std::optional<Operation> OperationOf(char letter) {
  switch (letter) {
    case 'x': return Operation::Close;
    case 'f': return Operation::Front;
    case 'i': return Operation::Minimize;
    case 'm': return Operation::Maximize;
    default: return std::nullopt;
  }
}

std::string_view OperationName(Operation operation) {
  switch (operation) {
    case Operation::Close: return "close";
    case Operation::Front: return "front";
    case Operation::Minimize: return "minimize";
    case Operation::Maximize: return "maximize";
  }
  return "?";
}

}  // namespace quendrix
