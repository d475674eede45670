#pragma once

#include <QFont>
#include <QString>

namespace zolmira {

// A font asked for by the name the windows were designed with ("MS Sans Serif", "Arial",
// "Kids"); each name stands for a font that the set-up installs here. The size is in pixels.
QFont schrift(const QString& familie, int pixelhoehe, bool fett = false);

}  // namespace zolmira
