#include "window/WindowMessages.h"

#include <QStringList>

#include "commands/Messages.h"

namespace windowtext {

platform::Message notASchemeMessage() {
  const QStringList lines{
      QStringLiteral("Cannot deal with this one:"),
      QString(),
      QStringLiteral(" - not a scheme file"),
      QStringLiteral(" - file size missmatch [<> 297/221 bytes]"),
      QStringLiteral(" - corrupted file header"),
      QString(),
      QStringLiteral("This editor works OK with a 3.6.31.0 WA version and higher"),
  };
  return commands::warning(commands::joinLines(lines));
}

}  // namespace windowtext
