#pragma once

#include <QKeySequence>
#include <QString>

class QAction;

namespace zolmira {

// A key combination with the German key names that menus show: "Strg+S", "Umsch+F1",
// "Alt+F4".
QString deutscherTastenname(const QKeySequence& taste);

// Gives a menu item its caption and shortcut, the shortcut shown with German key names. The
// key acts only while the item's window is the active one, so not while a modal window is
// open.
void menuepunktBeschriften(QAction& punkt, const QString& beschriftung,
                           const QKeySequence& taste = {});

// The caption without the shortcut shown after it.
QString beschriftungOhneKuerzel(const QAction& punkt);

}  // namespace zolmira
