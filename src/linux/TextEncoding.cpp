/*
 * Converts between UTF-8 std::string and QString, passing the string's size so that no terminating
 * zero is needed.
 */
#include "linux/TextEncoding.h"

namespace quendrix::linuxqt {

QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace quendrix::linuxqt
