#include "linux/DialogWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "dialog/DesignedControls.h"
#include "dialog/TQuendrixp.h"
#include "linux/ControlPeers.h"
#include "linux/KeyCodes.h"
#include "linux/TextEncoding.h"

namespace quendrix::linuxqt {
namespace {

// No button is the default or the cancel button. Escape reaches the form's
// key preview and nothing else, so QDialog's own rejection does nothing; Enter
// presses a button only while that button has the focus, never one that
// QDialog would pick as its default.
class DialogWidget : public FormWidget<QDialog> {
 public:
  using FormWidget<QDialog>::FormWidget;
  void reject() override {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
      FormWidget<QDialog>::keyPressEvent(event);
      return;
    }
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button != nullptr)
      button->click();
  }
};

// Each key press goes to the dialog's RouteKey before the focused control
// acts on it; a press the dialog refuses is eaten. Only the focused
// control's press counts; the copies Qt passes up to the parents do not.
class KeyPreview : public QObject {
 public:
  KeyPreview(TQuendrixp& dialog, QWidget& window, QListWidget& list)
      : dialog_(dialog), window_(window), list_(list) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !IsFirstReceiver(watched)) return false;
    const int key = VirtualKeyFromQt(static_cast<QKeyEvent*>(event)->key());
    return !dialog_.RouteKey(key, watched == &list_);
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
void BindText(TextControl& control, Widget* widget) {
  control.Bind(std::make_unique<TextPeerOf<Widget>>(*widget));
}

QListWidget* MakeList(ListBox& box, QWidget* parent) {
  auto* list = new QListWidget(parent);
  box.Bind(std::make_unique<ListWidgetPeer>(*list));
  // The peer blocks the signals while the program changes the list, so a
  // row change here is always the user's.
  QObject::connect(list, &QListWidget::currentRowChanged, [&box] {
    if (box.OnClick) box.OnClick();
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, [&box] {
    if (box.OnDblClick) box.OnDblClick();
  });
  return list;
}

QWidget* MakeGroupBox(TextControl& caption, QWidget* parent) {
  auto* group = new QGroupBox(parent);
  caption.Bind(std::make_unique<GroupTitlePeer>(*group));
  return group;
}

QWidget* MakeCheckBox(CheckBox& box, QWidget* parent) {
  auto* widget = new QCheckBox(parent);
  BindText(box, widget);
  box.BindCheck(std::make_unique<CheckBoxPeer>(*widget));
  return widget;
}

QWidget* MakeButton(Button& button, QWidget* parent) {
  auto* widget = new QPushButton(parent);
  widget->setAutoDefault(false);  // Enter goes to the dialog, which presses only a focused button
  BindText(button, widget);
  QObject::connect(widget, &QPushButton::clicked, [&button] {
    if (button.OnClick) button.OnClick();
  });
  return widget;
}

QWidget* MakeLabel(TextControl& caption, const ControlDesign& design, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignLeft | (design.centredVertically ? Qt::AlignVCenter : Qt::AlignTop));
  if (design.autoSize)
    caption.Bind(std::make_unique<AutoSizeLabelPeer>(*label));
  else
    BindText(caption, label);
  return label;
}

QWidget* MakeEdit(TextControl& text, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  BindText(text, edit);
  return edit;
}

QWidget* MakeControl(TQuendrixp& dialog, const ControlDesign& design, QWidget* parent) {
  switch (design.kind) {
    case ControlKind::ListBox: return MakeList(dialog.ListBox1, parent);
    case ControlKind::GroupBox: return MakeGroupBox(TextOf(dialog, design.control), parent);
    case ControlKind::CheckBox: return MakeCheckBox(*CheckBoxOf(dialog, design.control), parent);
    case ControlKind::Button: return MakeButton(*ButtonOf(dialog, design.control), parent);
    case ControlKind::Label: return MakeLabel(TextOf(dialog, design.control), design, parent);
    case ControlKind::Edit: break;
  }
  return MakeEdit(TextOf(dialog, design.control), parent);
}

QRect QRectOf(const LayoutRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

LayoutRect LayoutRectOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// The frame the window manager puts around the window: known once the window
// was shown, and until then taken as a caption bar of the style's height.
QSize FrameOf(const QWidget& window) {
  const QSize frame = window.frameGeometry().size() - window.size();
  if (!frame.isEmpty()) return frame;
  return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight)};
}

// A plainly drawn frame with the caption on its top line, as designed; a
// style's own may be too faint to see.
QString GroupFrameStyle(const QFontMetrics& metrics) {
  return QStringLiteral(
             "QGroupBox { border: 1px solid palette(dark); margin-top: %1px; }"
             "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; "
             "padding: 0 2px; }")
      .arg(metrics.height() / 2);
}

constexpr int kSmallestFontPixels = 8;

// Captions that must keep within their designed width; a self-sizing label
// and the controls the user fills have none.
bool HasFixedCaption(const ControlDesign& design) {
  return !design.autoSize && design.kind != ControlKind::ListBox && design.kind != ControlKind::Edit;
}

}  // namespace

DialogWindow::DialogWindow(TQuendrixp& dialog, ApplicationWindow& application)
    : WidgetFormPeer(std::make_unique<DialogWidget>([&dialog] { dialog.Close(); }), application) {
  Build(dialog);
  LayOut(LayoutScale());
  auto* preview = new KeyPreview(dialog, Widget(), *list_);
  preview->setParent(&Widget());
  Widget().installEventFilter(preview);
  for (QWidget* child : Widget().findChildren<QWidget*>()) child->installEventFilter(preview);
}

// In the designed creation order, so later siblings lie above earlier ones
// (CheckBox1 and Edit1 over GroupBox1's frame).
void DialogWindow::Build(TQuendrixp& dialog) {
  QWidget& form = Widget();
  form.setObjectName("Quendrixp");
  form.setWindowTitle(ToQt(dialog.Caption()));
  form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  form.move(kDialogForm.client.left, kDialogForm.client.top);
  const auto widgetOf = [this](DialogControl control) {
    return std::ranges::find(placed_, control, [](const Placed& placed) { return placed.design->control; })->widget;
  };
  for (const ControlDesign& design : DialogControls()) {
    QWidget* widget = MakeControl(dialog, design, design.parent ? widgetOf(*design.parent) : &form);
    widget->setObjectName(design.name);
    placed_.push_back({&design, widget});
  }
  for (const Placed& placed : placed_)
    if (placed.design->focusControl)
      static_cast<QLabel*>(placed.widget)->setBuddy(widgetOf(*placed.design->focusControl));
  const std::vector<DialogControl> tabs = TabSequence();
  for (std::size_t i = 1; i < tabs.size(); ++i) QWidget::setTabOrder(widgetOf(tabs[i - 1]), widgetOf(tabs[i]));
  list_ = static_cast<QListWidget*>(widgetOf(DialogControl::ListBox1));
}

void DialogWindow::LayOut(LayoutScale scale) {
  Widget().setFixedSize(scale(kDialogForm.client.width), scale(kDialogForm.client.height));
  FitFont(scale);
  for (const Placed& placed : placed_) {
    placed.widget->setGeometry(QRectOf(scale(placed.design->rect)));
    if (placed.design->autoSize) placed.widget->adjustSize();
    if (placed.design->kind == ControlKind::GroupBox)
      placed.widget->setStyleSheet(GroupFrameStyle(placed.widget->fontMetrics()));
  }
}

// The desktop's font at the largest pixel size, up to the design's, at which
// every fixed caption fits the width the design gives its control.
void DialogWindow::FitFont(LayoutScale scale) {
  QFont font = QApplication::font();
  for (int pixels = scale.FontPixels(kDialogForm.fontPoints);; --pixels) {
    font.setPixelSize(pixels);
    // Each control is given the font itself: a style sheet (the group frame's)
    // keeps a parent's font from reaching the children.
    Widget().setFont(font);
    for (const Placed& placed : placed_) placed.widget->setFont(font);
    const bool fits = std::ranges::all_of(placed_, [scale](const Placed& placed) {
      return !HasFixedCaption(*placed.design) ||
             placed.widget->minimumSizeHint().width() <= scale(placed.design->rect.width);
    });
    if (fits || pixels <= kSmallestFontPixels) return;
  }
}

// The screen the dialog stands on gives the room: the dialog shrinks where
// the design would reach past its available area, and moves into it.
void DialogWindow::FitScreen() {
  QWidget& window = Widget();
  const QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
  if (screen == nullptr) screen = window.screen();
  const LayoutRect available = LayoutRectOf(screen->availableGeometry());
  const QSize frame = FrameOf(window);
  LayOut(FittingScale(LayoutScale(), {kDialogForm.client.width, kDialogForm.client.height},
                      {frame.width(), frame.height()}, available));
  const LayoutRect outer{window.x(), window.y(), window.width() + frame.width(), window.height() + frame.height()};
  const LayoutRect placed = KeepOnScreen(outer, available);
  window.move(placed.left, placed.top);
}

// At the first showing the list has the focus, as the first in tab order.
void DialogWindow::OnModalShown() {
  if (focusPlaced_) return;
  focusPlaced_ = true;
  list_->setFocus();
}

}  // namespace quendrix::linuxqt
