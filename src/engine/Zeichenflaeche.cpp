#include "engine/Zeichenflaeche.h"
