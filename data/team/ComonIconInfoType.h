/*
 * Tells apart three kinds of icon entry: property, item, equip.
 */
#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

ENGINE_ENUM(ComonIconInfoType, int, property = 0, item = 1, equip = 2)

}  // namespace varnos
