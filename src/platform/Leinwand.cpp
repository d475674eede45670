#include "platform/Leinwand.h"
