#include "linux/TextEncoding.h"

#include "base/Utf8.h"
#include "base/Windows1252.h"

namespace quendrix::linuxqt {

QString ToQt(const std::string& text) {
  if (IsValidUtf8(text)) return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const std::string utf8 = Windows1252CodePage().ToUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace quendrix::linuxqt
