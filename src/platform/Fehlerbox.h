#pragma once

#include <QString>
#include <functional>
#include <string>

namespace zolmira {

// The application's title, from the program file's name: without folder, without everything
// from its first ".", the first letter upper case and every later one lower case.
QString anwendungstitel(const QString& programmdatei);
// The title of this program.
QString anwendungstitel();

// The standard error box: the application's title as caption, the stop icon, one "OK" button
// and the error's text (UTF-8) with the full stop that mitSchlusspunkt adds.
void fehlerZeigen(const std::string& text);

// The boundary of a command: runs it and shows any error in the standard error box, so that
// the command ends at the failing step and no exception reaches the event loop. A
// Fehlermeldung gets the program's own box of type error instead.
void befehlAusfuehren(const std::function<void()>& befehl);

}  // namespace zolmira
