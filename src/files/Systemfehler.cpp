#include "files/Definitionsdatei.h"
