#pragma once
// The one exception type of the class library. Every failure the program can
// meet (a list index out of range, an unwritable configuration file, no timer
// left, a visible form shown modally) is raised as an Error carrying the
// library's own message text, in UTF-8 as every text of the core.
#include <stdexcept>
#include <string>

namespace quendrix {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// The library's messages, in German.
namespace messages {
Error ListIndexError(int index);                 // "Der Index der Liste überschreitet das Maximum (%d)"
Error CannotWrite(const std::string& path);      // "nach %s kann nicht geschrieben werden"
Error VisibleFormModal();                        // "Aus einem sichtbaren Fenster kann kein modales gemacht werden"
Error NoTimersLeft();                            // "Nicht genügend Timer verfügbar"
Error CannotInsertLine();                        // "Zeile kann nicht eingefügt werden"
}  // namespace messages

// The text of the standard error box: the message, with a full stop appended
// when its last character sorts after ".".
std::string ErrorBoxText(const std::string& message);

}  // namespace quendrix
