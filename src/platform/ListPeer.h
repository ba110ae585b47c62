#pragma once
// A native list box: its rows and its selection (-1 when none).
#include <string>

namespace quendrix {

class ListPeer {
 public:
  virtual ~ListPeer() = default;
  virtual void Insert(int index, const std::string& row) = 0;  // -1 appends
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual int GetItemIndex() = 0;
  virtual void SetItemIndex(int index) = 0;
};

}  // namespace quendrix
