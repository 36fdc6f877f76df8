#include "platform/sprite/Sprite.h"
