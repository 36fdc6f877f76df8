/*
 * Tells decorations from lights, so that either kind can be switched separately.
 */
#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

ENGINE_ENUM(AttachType, int, Decorate = 0, Light = 1)

}  // namespace varnos
