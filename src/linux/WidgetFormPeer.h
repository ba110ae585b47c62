#pragma once
// A form's top-level widget: showing, hiding and the modal showing, which
// runs a QEventLoop of its own until EndModal or the application's
// termination (QCoreApplication::exit ends every loop). The application
// window counts as visible while the widget is shown.
#include <QCloseEvent>
#include <QEventLoop>
#include <QWidget>
#include <functional>
#include <memory>

#include "linux/ApplicationWindow.h"
#include "platform/FormPeer.h"

namespace quendrix::linuxqt {

// A top-level widget whose close box, Alt+F4 or close request goes to the
// form, which decides what closing means.
template <class Base>
class FormWidget : public Base {
 public:
  explicit FormWidget(std::function<void()> onClose) : onClose_(std::move(onClose)) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    onClose_();
  }

 private:
  std::function<void()> onClose_;
};

class WidgetFormPeer : public FormPeer {
 public:
  WidgetFormPeer(std::unique_ptr<QWidget> widget, ApplicationWindow& application);
  ~WidgetFormPeer() override;

  void Show() override;
  void Hide() override;
  void RunModal() override;
  void EndModal() override;

  QWidget& Widget() { return *widget_; }

 protected:
  // Called at each showing, before the widget becomes visible and again right
  // after, when the window manager's frame around it may be known.
  virtual void FitScreen() {}
  // Called right after the widget was shown for a modal showing.
  virtual void OnModalShown() {}

 private:
  std::unique_ptr<QWidget> widget_;
  ApplicationWindow& application_;
  QEventLoop* modalLoop_ = nullptr;
  bool modalEnded_ = false;
};

}  // namespace quendrix::linuxqt
