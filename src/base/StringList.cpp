/*
 * Checks every index with CheckIndex before the vector is touched, so a rejected call changes
 * nothing. Each change that succeeds bumps the stamp once.
 */
#include "base/StringList.h"

#include <utility>

#include "base/Error.h"

namespace quendrix {

void StringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit) throw messages::ListIndexError(index);
}

const std::string& StringList::Get(int index) const {
  CheckIndex(index, Count());
  return items_[static_cast<std::size_t>(index)];
}

void StringList::Add(std::string item) {
  items_.push_back(std::move(item));
  ++stamp_;
}

void StringList::Insert(int index, std::string item) {
  // The limit is Count()+1, so inserting at Count() appends.
  CheckIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, std::move(item));
  ++stamp_;
}

void StringList::Delete(int index) {
  CheckIndex(index, Count());
  items_.erase(items_.begin() + index);
  ++stamp_;
}

void StringList::Clear() {
  // The stamp is bumped even when the list was already empty.
  items_.clear();
  ++stamp_;
}

}  // namespace quendrix
