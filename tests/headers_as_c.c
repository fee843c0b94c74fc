/* Both public headers must compile as C, alone. */
#include "hesmo.h"
#include "tavu.h"
