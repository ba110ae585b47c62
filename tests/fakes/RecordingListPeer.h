#pragma once
// A native list box that holds only its selection and counts how often it was
// rebuilt, so a test can tell a list left alone from one filled anew. It can
// also be full, as a list is when the system runs out of resources.
#include <string>

#include "base/Error.h"
#include "ui/Controls.h"

namespace quendrix {

class RecordingListPeer : public ListPeer {
 public:
  void Insert(int, const std::string&) override {
    if (full) throw messages::CannotInsertLine();
  }
  void Delete(int) override {}
  void Clear() override {
    ++clears;
    selected = -1;
  }
  int GetItemIndex() override { return selected; }
  void SetItemIndex(int index) override { selected = index; }

  int clears = 0;
  int selected = -1;
  bool full = false;  // out of resources: no further row fits
};

}  // namespace quendrix
