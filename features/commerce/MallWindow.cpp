#include "features/commerce/MallWindow.h"
