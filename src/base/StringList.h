#pragma once
// An ordered list of UTF-8 strings, unsorted, duplicates allowed. Every index
// outside the list's range is rejected with the list-index error and leaves the
// list unchanged. Each change bumps a stamp, so that a reader that derives data
// from the list (the watcher's case-folded fragments) can tell when to rebuild.
#include <cstdint>
#include <string>
#include <vector>

namespace quendrix {

class StringList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Get(int index) const;
  const std::string& operator[](int index) const { return Get(index); }

  void Add(std::string item);
  void Insert(int index, std::string item);  // 0 <= index <= Count()
  void Delete(int index);                    // 0 <= index < Count()
  void Clear();

  std::uint64_t ChangeStamp() const { return stamp_; }
  const std::vector<std::string>& Items() const { return items_; }

 private:
  void CheckIndex(int index, int limit) const;
  std::vector<std::string> items_;
  std::uint64_t stamp_ = 0;
};

}  // namespace quendrix
