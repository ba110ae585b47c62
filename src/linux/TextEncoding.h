#pragma once
// The one place where the core's 8-bit texts meet Qt's. The core's own texts
// are Windows-1252 (the German captions), the user's are UTF-8 (window
// titles, typed entries, the configuration file): a text that is valid UTF-8
// is taken as UTF-8, any other as Windows-1252. Texts from Qt go back as
// UTF-8.
#include <QString>
#include <string>

namespace quendrix::linuxqt {

QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

}  // namespace quendrix::linuxqt
