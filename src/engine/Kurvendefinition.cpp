#include "engine/Kurvendefinition.h"
