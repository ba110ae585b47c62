#pragma once
// The one place where the core's texts meet Qt's. Every text of the core is
// UTF-8 (its own captions, window titles, typed entries, the configuration
// file once read); a byte that is not UTF-8 shows as U+FFFD. Texts from Qt go
// back as UTF-8.
#include <QString>
#include <string>

namespace quendrix::linuxqt {

QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

}  // namespace quendrix::linuxqt
