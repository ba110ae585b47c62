/*
 * Builds the library's German failure messages as Error objects and shapes a message for the
 * standard error box.
 */
#include "base/Error.h"

namespace quendrix {
namespace messages {

Error ListIndexError(int index) {
  return Error("Der Index der Liste überschreitet das Maximum (" + std::to_string(index) + ")");
}

Error CannotWrite(const std::string& path) { return Error("nach " + path + " kann nicht geschrieben werden"); }

Error VisibleFormModal() { return Error("Aus einem sichtbaren Fenster kann kein modales gemacht werden"); }

Error NoTimersLeft() { return Error("Nicht genügend Timer verfügbar"); }

Error CannotInsertLine() { return Error("Zeile kann nicht eingefügt werden"); }

}  // namespace messages

// For example "Fehler" ends in 'r' and becomes "Fehler.", while a message ending in "." or "!"
// stays as it is; a trailing byte of a UTF-8 letter such as ü is above 0x7F and so also gains a
// stop.
std::string ErrorBoxText(const std::string& message) {
  // The comparison is on the unsigned byte, as the library compares characters.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
    return message + ".";
  return message;
}

}  // namespace quendrix
