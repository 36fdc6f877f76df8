#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Randomness for secrets (keys, GUIDs, generated passwords), from the kernel. A machine that
// cannot provide it stops the process rather than hand out guessable secrets.
class OsRandom {
 public:
  static void Fill(void* buffer, std::size_t size);
  static std::string Bytes(std::size_t size);
  // A random version-4 GUID: 36 characters, lower-case hexadecimal in groups 8-4-4-4-12.
  static std::string NewGuid();
};

}  // namespace engine
