#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Languages of the texts; the numbers are stored in the preferences.
ENGINE_ENUM(LanguageType, int, Chinese = 1, ChineseTraditional = 2, English = 3, Japanese = 4,
            Korean = 5)

}  // namespace varnos
