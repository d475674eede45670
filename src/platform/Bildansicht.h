#pragma once

#include <QImage>

#include "leinwand/Leinwand.h"

namespace zolmira {

// The canvas seen as a QImage: its buffer has QImage's RGB32 layout, so it is wrapped, not
// copied. The image is valid while the canvas lives and keeps its size.
QImage bildansicht(const Leinwand& leinwand);

}  // namespace zolmira
