#pragma once
// A native list box that holds only its selection and counts how often it was
// rebuilt, so a test can tell a list left alone from one filled anew.
#include <string>

#include "ui/Controls.h"

namespace quendrix {

class RecordingListPeer : public ListPeer {
 public:
  void Insert(int, const std::string&) override {}
  void Delete(int) override {}
  void Clear() override {
    ++clears;
    selected = -1;
  }
  int GetItemIndex() override { return selected; }
  void SetItemIndex(int index) override { selected = index; }

  int clears = 0;
  int selected = -1;
};

}  // namespace quendrix
