#include "engine/Ersetzung.h"
