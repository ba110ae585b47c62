/*
 * Each control keeps its state locally and mirrors it to a bound peer. Binding pushes the local
 * state to the new peer. After that, reads come from the peer and writes go to both.
 */
#include "ui/Controls.h"

namespace quendrix {

void TextControl::Bind(std::unique_ptr<TextPeer> peer) {
  peer_ = std::move(peer);
  if (peer_) peer_->SetText(text_);
}

// Without a peer, the text set last is returned.
std::string TextControl::Text() const { return peer_ ? peer_->GetText() : text_; }

void TextControl::SetText(const std::string& text) {
  text_ = text;
  if (peer_) peer_->SetText(text);
}

void CheckBox::BindCheck(std::unique_ptr<CheckPeer> peer) {
  checkPeer_ = std::move(peer);
  if (checkPeer_) checkPeer_->SetChecked(checked_);
}

bool CheckBox::Checked() const { return checkPeer_ ? checkPeer_->GetChecked() : checked_; }

void CheckBox::SetChecked(bool checked) {
  checked_ = checked;
  if (checkPeer_) checkPeer_->SetChecked(checked);
}

void ListBox::Bind(std::unique_ptr<ListPeer> peer) {
  peer_ = std::move(peer);
  if (!peer_) return;
  peer_->Clear();
  // Rows are appended in order and the selection is restored, so a widget bound late matches the
  // state kept here.
  for (const std::string& row : rows_) peer_->Insert(-1, row);
  peer_->SetItemIndex(itemIndex_);
}

void ListBox::Insert(int index, const std::string& row) {
  const int selected = ItemIndex();
  // With 3 rows, Insert(7, r) and Insert(-1, r) both insert at 3.
  const int at = (index < 0 || index > Count()) ? Count() : index;
  if (peer_) peer_->Insert(at, row);  // may raise; then neither side has the row
  rows_.insert(rows_.begin() + at, row);
  // With row 2 selected, an insert at 1 moves the selection to 3; an insert at 3 leaves it at 2.
  if (selected >= at) SetItemIndex(selected + 1);
}

void ListBox::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  const int selected = ItemIndex();
  rows_.erase(rows_.begin() + index);
  if (peer_) peer_->Delete(index);
  // With row 4 selected, deleting row 2 selects 3, and deleting row 4 selects none.
  if (selected == index)
    SetItemIndex(-1);
  else if (selected > index)
    SetItemIndex(selected - 1);
}

void ListBox::Clear() {
  rows_.clear();
  // The stored index is reset directly, since the list is now empty and any index would map to -1
  // anyway.
  itemIndex_ = -1;
  if (peer_) peer_->Clear();
}

int ListBox::ItemIndex() const {
  const int index = peer_ ? peer_->GetItemIndex() : itemIndex_;
  // A peer index at or past the row count reads as no selection.
  return index < Count() ? index : -1;
}

void ListBox::SetItemIndex(int index) {
  itemIndex_ = (index >= 0 && index < Count()) ? index : -1;
  if (peer_) peer_->SetItemIndex(itemIndex_);
}

}  // namespace quendrix
