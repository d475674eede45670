#include "engine/Zeichenlauf.h"
