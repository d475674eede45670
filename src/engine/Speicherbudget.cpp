#include "engine/Speicherbudget.h"
