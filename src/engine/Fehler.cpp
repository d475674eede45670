#include "engine/Fehler.h"
