/*
 * Names the two sound layers that key the manager's layer map.
 */
#pragma once

#include <cstdint>

namespace varnos {

enum class AudioLayer : std::int32_t { BGM = 0, Sound = 1 };

}  // namespace varnos
