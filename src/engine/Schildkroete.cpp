#include "engine/Schildkroete.h"
