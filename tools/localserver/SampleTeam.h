#pragma once

#include <filesystem>

#include "tools/localserver/PlayerState.h"

namespace varnos::localserver {

// The state a new player starts from, built from the sample configuration tables of a packed
// assets folder: the first partner row leads (in the formation, with its head icon), the team
// starts in the first town map with full vitality and the daily task limits of the global
// parameters. Missing tables leave the built-in defaults (logged).
class SampleTeam {
 public:
  static constexpr std::int32_t kStartGold = 1000;
  static constexpr std::int32_t kFormationCount = 3;

  static PlayerState Build(const std::filesystem::path& assetsDir);
};

}  // namespace varnos::localserver
