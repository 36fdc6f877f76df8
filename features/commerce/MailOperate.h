#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// What the player does to a mail: read it, take its attachment, delete it.
ENGINE_ENUM(MailOperate, int, read = 0, award = 1, del = 2)

}  // namespace varnos
