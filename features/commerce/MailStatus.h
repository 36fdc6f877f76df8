#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The state of a mail: not read, read, read with its attachment taken, timed out.
ENGINE_ENUM(MailStatus, int, NOREAD = 0, READ = 1, ATTACH = 2, TIMEOUT = 3)

}  // namespace varnos
