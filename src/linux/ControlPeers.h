#pragma once
// The dialog's controls on Qt widgets. Texts cross the boundary through
// ToQt/FromQt; the list changes rows and selection with its signals blocked,
// so only the user's selections reach the list's OnClick.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include "linux/TextEncoding.h"
#include "platform/CheckPeer.h"
#include "platform/ListPeer.h"
#include "platform/TextPeer.h"

namespace quendrix::linuxqt {

// Labels, buttons, check boxes and edits: all read and write text().
template <class Widget>
class TextPeerOf : public TextPeer {
 public:
  explicit TextPeerOf(Widget& widget) : widget_(widget) {}
  std::string GetText() override { return FromQt(widget_.text()); }
  void SetText(const std::string& text) override { widget_.setText(ToQt(text)); }

 private:
  Widget& widget_;
};

// A label that grows or shrinks to its caption on one line whenever the
// caption changes.
class AutoSizeLabelPeer : public TextPeerOf<QLabel> {
 public:
  explicit AutoSizeLabelPeer(QLabel& label) : TextPeerOf<QLabel>(label), label_(label) {}
  void SetText(const std::string& text) override {
    TextPeerOf<QLabel>::SetText(text);
    label_.adjustSize();
  }

 private:
  QLabel& label_;
};

class GroupTitlePeer : public TextPeer {
 public:
  explicit GroupTitlePeer(QGroupBox& group) : group_(group) {}
  std::string GetText() override { return FromQt(group_.title()); }
  void SetText(const std::string& text) override { group_.setTitle(ToQt(text)); }

 private:
  QGroupBox& group_;
};

class CheckBoxPeer : public CheckPeer {
 public:
  explicit CheckBoxPeer(QCheckBox& box) : box_(box) {}
  bool GetChecked() override { return box_.isChecked(); }
  void SetChecked(bool checked) override { box_.setChecked(checked); }

 private:
  QCheckBox& box_;
};

class ListWidgetPeer : public ListPeer {
 public:
  explicit ListWidgetPeer(QListWidget& list) : list_(list) {}
  void Insert(int index, const std::string& row) override;
  void Delete(int index) override;
  void Clear() override;
  int GetItemIndex() override;
  void SetItemIndex(int index) override;

 private:
  QListWidget& list_;
};

}  // namespace quendrix::linuxqt
