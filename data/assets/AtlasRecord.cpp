// Compiled into the library so that the component registers with it.
#include "data/assets/AtlasRecord.h"
