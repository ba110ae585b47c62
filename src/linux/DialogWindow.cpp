#include "linux/DialogWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog/TQuendrixp.h"
#include "linux/ControlPeers.h"
#include "linux/KeyCodes.h"
#include "linux/TextEncoding.h"

namespace quendrix::linuxqt {
namespace {

constexpr int kClientWidth = 490;
constexpr int kClientHeight = 403;
constexpr int kDesignedLeft = 274;
constexpr int kDesignedTop = 200;

// No button is the cancel button: Escape reaches the form's key preview and
// nothing else, so QDialog's own rejection must do nothing.
class DialogWidget : public FormWidget<QDialog> {
 public:
  using FormWidget<QDialog>::FormWidget;
  void reject() override {}
};

// The form's key preview: each key press reaches the form's OnKeyDown, then
// (in the list) the list's OnKeyDown, both before the control acts on it.
// Only the focused control's press counts; the copies Qt passes up to the
// parents do not.
class KeyPreview : public QObject {
 public:
  KeyPreview(TQuendrixp& dialog, QWidget& window, QListWidget& list)
      : dialog_(dialog), window_(window), list_(list) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !IsFirstReceiver(watched)) return false;
    const int key = VirtualKeyFromQt(static_cast<QKeyEvent*>(event)->key());
    if (dialog_.OnKeyDown) dialog_.OnKeyDown(key);
    if (watched == &list_ && dialog_.ListBox1.OnKeyDown) dialog_.ListBox1.OnKeyDown(key);
    return false;
  }

 private:
  bool IsFirstReceiver(QObject* watched) const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? watched == focus : watched == &window_;
  }
  TQuendrixp& dialog_;
  QWidget& window_;
  QListWidget& list_;
};

template <class Widget>
Widget* Place(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* widget = new Widget(parent);
  widget->setObjectName(name);
  widget->setGeometry(left, top, width, height);
  return widget;
}

template <class Widget>
void BindText(TextControl& control, Widget* widget) {
  control.Bind(std::make_unique<TextPeerOf<Widget>>(*widget));
}

void BindCheckBox(CheckBox& control, QCheckBox* box) {
  BindText(control, box);
  control.BindCheck(std::make_unique<CheckBoxPeer>(*box));
}

QPushButton* PlaceButton(QWidget* parent, const char* name, Button& button, int left, int top, int width, int height) {
  auto* widget = Place<QPushButton>(parent, name, left, top, width, height);
  BindText(button, widget);
  QObject::connect(widget, &QPushButton::clicked, [&button] {
    if (button.OnClick) button.OnClick();
  });
  return widget;
}

QLabel* PlaceLabel(QWidget* parent, const char* name, Label& label, int left, int top, int width, int height,
                   Qt::Alignment alignment) {
  auto* widget = Place<QLabel>(parent, name, left, top, width, height);
  widget->setAlignment(alignment);
  BindText(label, widget);
  return widget;
}

QCheckBox* PlaceCheckBox(QWidget* parent, const char* name, CheckBox& box, int top) {
  auto* widget = Place<QCheckBox>(parent, name, 8, top, 297, 17);
  BindCheckBox(box, widget);
  return widget;
}

QLineEdit* PlaceEdit(QWidget* parent, const char* name, Edit& edit, int left, int top, int width) {
  auto* widget = Place<QLineEdit>(parent, name, left, top, width, 21);
  BindText(edit, widget);
  return widget;
}

void ConnectList(TQuendrixp& dialog, QListWidget* list) {
  ListBox& box = dialog.ListBox1;
  box.Bind(std::make_unique<ListWidgetPeer>(*list));
  // The peer blocks the signals while the program changes the list, so a
  // row change here is always the user's.
  QObject::connect(list, &QListWidget::currentRowChanged, [&box] {
    if (box.OnClick) box.OnClick();
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, [&box] {
    if (box.OnDblClick) box.OnDblClick();
  });
}

// Built in the designed creation order, so later siblings lie above earlier
// ones (CheckBox1 and Edit1 over GroupBox1's frame).
std::unique_ptr<QWidget> MakeWidget(TQuendrixp& dialog) {
  auto window = std::make_unique<DialogWidget>([&dialog] { dialog.Close(); });
  QWidget* form = window.get();
  form->setObjectName("Quendrixp");
  form->setWindowTitle(ToQt(dialog.Caption()));
  form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  form->setFixedSize(kClientWidth, kClientHeight);
  form->move(kDesignedLeft, kDesignedTop);
  // An 8-point sans serif whose widths are those the layout was designed
  // with; where the family is missing Qt takes the nearest sans serif.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  form->setFont(font);

  const Qt::Alignment centredVertically = Qt::AlignLeft | Qt::AlignVCenter;
  QLabel* label2 = PlaceLabel(form, "Label2", dialog.Label2, 320, 216, 121, 25, centredVertically);
  QLabel* label3 = PlaceLabel(form, "Label3", dialog.Label3, 320, 240, 121, 21, centredVertically);
  auto* group = Place<QGroupBox>(form, "GroupBox1", 0, 216, 313, 153);
  dialog.GroupBox1.Bind(std::make_unique<GroupTitlePeer>(*group));
  QLabel* label1 = Place<QLabel>(group, "Label1", 8, 104, 190, 13);
  dialog.Label1.Bind(std::make_unique<AutoSizeLabelPeer>(*label1));
  QCheckBox* check2 = PlaceCheckBox(group, "CheckBox2", dialog.CheckBox2, 16);
  QCheckBox* check3 = PlaceCheckBox(group, "CheckBox3", dialog.CheckBox3, 32);
  QCheckBox* check4 = PlaceCheckBox(group, "CheckBox4", dialog.CheckBox4, 48);
  QCheckBox* check5 = PlaceCheckBox(group, "CheckBox5", dialog.CheckBox5, 64);
  auto* list = Place<QListWidget>(form, "ListBox1", 0, 0, 489, 209);
  ConnectList(dialog, list);
  QLineEdit* edit1 = PlaceEdit(form, "Edit1", dialog.Edit1, 8, 336, 297);
  QCheckBox* check1 = PlaceCheckBox(form, "CheckBox1", dialog.CheckBox1, 296);
  QPushButton* button1 = PlaceButton(form, "Button1", dialog.Button1, 0, 376, 153, 25);
  QPushButton* button2 = PlaceButton(form, "Button2", dialog.Button2, 160, 376, 153, 25);
  QPushButton* button3 = PlaceButton(form, "Button3", dialog.Button3, 320, 376, 169, 25);
  QLineEdit* edit2 = PlaceEdit(form, "Edit2", dialog.Edit2, 440, 216, 49);
  QLineEdit* edit3 = PlaceEdit(form, "Edit3", dialog.Edit3, 440, 240, 49);
  QPushButton* button4 = PlaceButton(form, "Button4", dialog.Button4, 320, 344, 169, 25);

  label1->setBuddy(edit1);
  label2->setBuddy(edit2);
  label3->setBuddy(edit3);
  QWidget* tabOrder[] = {list,   check2,  check3,  check4,  check5, edit1, check1,
                         button1, button2, button3, edit2, edit3, button4};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
  return window;
}

}  // namespace

DialogWindow::DialogWindow(TQuendrixp& dialog, ApplicationWindow& application)
    : WidgetFormPeer(MakeWidget(dialog), application), list_(Widget().findChild<QListWidget*>("ListBox1")) {
  auto* preview = new KeyPreview(dialog, Widget(), *list_);
  preview->setParent(&Widget());
  Widget().installEventFilter(preview);
  for (QWidget* child : Widget().findChildren<QWidget*>()) child->installEventFilter(preview);
}

// At the first showing the list has the focus, as the first in tab order.
void DialogWindow::OnModalShown() {
  if (focusPlaced_) return;
  focusPlaced_ = true;
  list_->setFocus();
}

}  // namespace quendrix::linuxqt
