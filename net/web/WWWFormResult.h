/*
 * Names the two outcomes of a web post, success being zero.
 */
#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

ENGINE_ENUM(WWWFormResult, int, success = 0, fail = 1)

}  // namespace varnos
