#pragma once

#include <sstream>
#include <string>

namespace varnos::e2e {

// A file of the end-to-end tests' folder (input scripts, expected logs).
inline std::string Source(const std::string& name) {
  return std::string(VARNOS_E2E_DIR) + "/" + name;
}

// The lines of a --log-state run that do not depend on timing: the state lines up to and with
// `last`, heartbeats left out (they go out on a clock).
inline std::string StateLines(const std::string& out, const std::string& last) {
  std::istringstream in(out);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("[state] ")) continue;
    if (line.ends_with(" cHeart") || line.ends_with(" sHeart")) continue;
    kept += line + "\n";
    if (line + "\n" == last) break;
  }
  return kept;
}

}  // namespace varnos::e2e
