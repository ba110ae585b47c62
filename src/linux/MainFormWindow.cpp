/*
 * Builds the main form's widget and hands it to WidgetFormPeer: a 163 by 27 window with the form's
 * caption and the icon, whose close calls the form's Close.
 */
#include "linux/MainFormWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include "linux/TextEncoding.h"
#include "shell/Tmx1.h"

namespace quendrix::linuxqt {
namespace {

constexpr int kWidth = 163;
constexpr int kHeight = 27;

std::unique_ptr<QWidget> MakeWidget(Tmx1& form, const QIcon& icon) {
  auto widget = std::make_unique<FormWidget<QWidget>>([&form] { form.Close(); });
  widget->setWindowTitle(ToQt(form.Caption()));
  widget->setWindowIcon(icon);
  widget->resize(kWidth, kHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Centred in the primary screen's available area; an area at x 0 and 1920 wide puts the left
    // edge at (1920 - 163) / 2 = 878. Without a screen the widget keeps Qt's default place.
    widget->move(area.x() + (area.width() - kWidth) / 2, area.y() + (area.height() - kHeight) / 2);
  }
  return widget;
}

}  // namespace

MainFormWindow::MainFormWindow(Tmx1& form, ApplicationWindow& application, const QIcon& icon)
    : WidgetFormPeer(MakeWidget(form, icon), application) {}

}  // namespace quendrix::linuxqt
