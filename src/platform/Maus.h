#pragma once

#include <QFlags>
#include <optional>

class QMouseEvent;

namespace zolmira {

// The buttons whose presses and releases the windows handle.
enum class Maustaste { Links, Rechts, Mitte };

// The shift state of a mouse event: the keys and buttons held, and the mark of the second
// press of a double click.
enum class Umschalt {
    Umsch = 0x01,
    Alt = 0x02,
    Strg = 0x04,
    Links = 0x08,
    Rechts = 0x10,
    Mitte = 0x20,
    Doppelt = 0x40,
};
Q_DECLARE_FLAGS(Umschaltzustand, Umschalt)

// The button that went down or up; nothing for buttons beyond the three.
std::optional<Maustaste> maustaste(const QMouseEvent& ereignis);
// The held keys and buttons after the event, with Doppelt for a double click's second press.
Umschaltzustand umschaltzustand(const QMouseEvent& ereignis);

}  // namespace zolmira

// At global scope, beside Qt's own operators, so that they do not hide them.
Q_DECLARE_OPERATORS_FOR_FLAGS(zolmira::Umschaltzustand)
