#include "linux/WidgetFormPeer.h"

namespace quendrix::linuxqt {

WidgetFormPeer::WidgetFormPeer(std::unique_ptr<QWidget> widget, ApplicationWindow& application)
    : widget_(std::move(widget)), application_(application) {
  application_.FormCreated(static_cast<WindowHandle>(widget_->winId()));
}

WidgetFormPeer::~WidgetFormPeer() {
  application_.FormDestroyed(static_cast<WindowHandle>(widget_->winId()));
  application_.Hidden(widget_.get());
}

void WidgetFormPeer::Show() {
  if (!widget_->isVisible()) {
    FitScreen();
    widget_->show();
    FitScreen();
  }
  application_.Shown(widget_.get());
}

// Qt keeps a window modal until it is hidden; its modality may change only
// after that, or the other windows stay blocked.
void WidgetFormPeer::Hide() {
  widget_->hide();
  widget_->setWindowModality(Qt::NonModal);
  application_.Hidden(widget_.get());
}

// The other windows stay disabled while the form is shown modally; the tray
// icon's menu does not, as on Windows, since it is no window of a form.
void WidgetFormPeer::RunModal() {
  modalEnded_ = false;
  widget_->setWindowModality(Qt::ApplicationModal);
  Show();
  OnModalShown();
  QEventLoop loop;
  modalLoop_ = &loop;
  if (!modalEnded_) loop.exec();
  modalLoop_ = nullptr;
}

void WidgetFormPeer::EndModal() {
  modalEnded_ = true;
  if (modalLoop_ != nullptr) modalLoop_->exit();
}

}  // namespace quendrix::linuxqt
