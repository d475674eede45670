#pragma once

#include <QImage>

namespace zolmira {

// The pictures of the information windows. The figures are drawn at run time by the
// program's own engine onto its own canvas; the two portraits are generated artwork.

// The snowflake curve after the given number of rewriting passes, green on white, filling a
// square of the given edge.
QImage schneeflockenbild(int durchgaenge, int kante);
// A small red branching plant, 29 x 45, on a transparent background.
QImage pflanzenbild();
// A black-and-white portrait photograph, 100 x 155.
QImage portraetbild();
// The author's picture, 150 x 156.
QImage autorenbild();

}  // namespace zolmira
