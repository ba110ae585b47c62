/*
 * Shows each message as a modal QMessageBox with a single OK button, which Escape also chooses.
 */
#include "linux/QtMessageBoxes.h"

#include <QMessageBox>

#include "linux/TextEncoding.h"

namespace quendrix::linuxqt {

void QtMessageBoxes::ShowMessage(const std::string& text, const std::string& caption, MessageKind kind) {
  QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information, ToQt(caption),
                  ToQt(text), QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  // Shown and Hidden bracket exec, so the application window counts as visible just while the box
  // runs.
  application_.Shown(&box);
  box.exec();
  application_.Hidden(&box);
}

}  // namespace quendrix::linuxqt
