#pragma once
// A native window of its own for a form under test: its modal showing runs a
// script in place of the user (clicks, keys, a termination) and returns when
// the script is done, as a real modal loop returns on EndModal, on termination
// or on a close from the window system.
#include <functional>
#include <utility>

#include "ui/Form.h"

namespace quendrix {

class ModalScriptPeer : public FormPeer {
 public:
  struct Record {
    int modalRuns = 0;
    int endModals = 0;
  };

  ModalScriptPeer(Record& record, std::function<void()> whileShown)
      : record_(record), whileShown_(std::move(whileShown)) {}
  void Show() override {}
  void Hide() override {}
  void RunModal() override {
    ++record_.modalRuns;
    whileShown_();
  }
  void EndModal() override { ++record_.endModals; }

 private:
  Record& record_;
  std::function<void()> whileShown_;
};

}  // namespace quendrix
