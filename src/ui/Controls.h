#pragma once
// The dialog's controls. Each keeps its state here and, once a peer (the
// native control) is bound, reads what the user can change from the peer and
// writes every change to it, so the same logic runs with and without widgets.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/CheckPeer.h"
#include "platform/ListPeer.h"
#include "platform/TextPeer.h"

namespace quendrix {

// A label, group box or button caption, or an edit's text.
class TextControl {
 public:
  explicit TextControl(std::string text = {}) : text_(std::move(text)) {}
  void Bind(std::unique_ptr<TextPeer> peer);
  std::string Text() const;
  void SetText(const std::string& text);

 private:
  std::unique_ptr<TextPeer> peer_;
  std::string text_;
};

using Label = TextControl;
using GroupBox = TextControl;
using Edit = TextControl;

class Button : public TextControl {
 public:
  using TextControl::TextControl;
  std::function<void()> OnClick;
};

class CheckBox : public TextControl {
 public:
  using TextControl::TextControl;
  void BindCheck(std::unique_ptr<CheckPeer> peer);
  bool Checked() const;
  void SetChecked(bool checked);

 private:
  std::unique_ptr<CheckPeer> checkPeer_;
  bool checked_ = false;
};

// An unsorted list box. Rows live here; the selection lives in the peer once
// one is bound, since the user changes it there.
class ListBox {
 public:
  void Bind(std::unique_ptr<ListPeer> peer);
  int Count() const { return static_cast<int>(rows_.size()); }
  const std::string& Row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
  const std::vector<std::string>& Rows() const { return rows_; }

  void Add(const std::string& row) { Insert(-1, row); }
  // Inserts before row index; -1 (or any index past the end) appends. A
  // selected row at or after the index stays selected, one lower.
  void Insert(int index, const std::string& row);
  // Deletes a row; an index that names no row is ignored. Deleting the
  // selected row leaves no row selected.
  void Delete(int index);
  void Clear();

  int ItemIndex() const;
  // Selects a row; an index that names no row selects none.
  void SetItemIndex(int index);

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  // Runs before the list acts on the key; false (the handler failed) keeps the
  // list from acting on it.
  std::function<bool(int key)> OnKeyDown;

 private:
  std::unique_ptr<ListPeer> peer_;
  std::vector<std::string> rows_;
  int itemIndex_ = -1;
};

}  // namespace quendrix
