#include "linux/ControlPeers.h"

#include <QSignalBlocker>

namespace quendrix::linuxqt {

void ListWidgetPeer::Insert(int index, const std::string& row) {
  const QSignalBlocker blocker(list_);
  list_.insertItem(index < 0 ? list_.count() : index, ToQt(row));
}

void ListWidgetPeer::Delete(int index) {
  const QSignalBlocker blocker(list_);
  delete list_.takeItem(index);
}

void ListWidgetPeer::Clear() {
  const QSignalBlocker blocker(list_);
  list_.clear();
}

// In a single-selection list the current row is the selected one; the core
// sets it anew after every deletion, which is when Qt moves it on its own.
int ListWidgetPeer::GetItemIndex() { return list_.currentRow(); }

void ListWidgetPeer::SetItemIndex(int index) {
  const QSignalBlocker blocker(list_);
  if (index < 0) {
    list_.setCurrentRow(-1);
    list_.clearSelection();
  } else {
    list_.setCurrentRow(index);
  }
}

}  // namespace quendrix::linuxqt
