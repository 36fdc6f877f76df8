#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "platform/base/File.h"

namespace varnos::e2e {

// A file of the end-to-end tests' folder (input scripts, expected logs).
inline std::string Source(const std::string& name) {
  return std::string(VARNOS_E2E_DIR) + "/" + name;
}

// The lines of a --log-state run that do not depend on timing: the state lines up to and with
// the `nth` line `last`, heartbeats left out (they go out on a clock) and so is the resource
// toast (it closes two seconds after its last item, so whether a later item opens it again or
// finds it open depends on how fast the run went), and so are the hero's hurts (how many blows
// land before a fall is the fight's dice: hits, dodges and critical strikes).
inline std::string StateLines(const std::string& out, const std::string& last, int nth = 1) {
  std::istringstream in(out);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("[state] ")) continue;
    if (line.ends_with(" cHeart") || line.ends_with(" sHeart")) continue;
    if (line.ends_with(" ResourcesAchieveWindow")) continue;
    if (line.ends_with(" cAttackHurt")) continue;
    kept += line + "\n";
    if (line + "\n" == last && --nth == 0) break;
  }
  return kept;
}

// Compares the lines with the committed log of that name; VARNOS_UPDATE_E2E=1 rewrites it.
inline void ExpectStateLog(const std::string& got, const std::string& name) {
  const std::string file = Source(name);
  if (const char* update = std::getenv("VARNOS_UPDATE_E2E"); update && *update == '1') {
    ASSERT_TRUE(engine::File::WriteAtomic(file, got));
    GTEST_SKIP() << "rewrote " << file;
  }
  std::optional<std::string> expected = engine::File::ReadAll(file);
  ASSERT_TRUE(expected) << "missing " << file << " (VARNOS_UPDATE_E2E=1 writes it)";
  EXPECT_EQ(got, *expected);
}

}  // namespace varnos::e2e
