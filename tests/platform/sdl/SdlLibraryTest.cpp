#include "platform/sdl/SdlLibrary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace engine {
namespace {

bool SdlMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("libSDL2") != std::string::npos) return true;
  return false;
}

// This program links the back ends as the client does: SDL comes in only when asked for.
TEST(SdlLibraryTest, SdlIsMappedOnlyOnceLoaded) {
  if (SdlLibrary::loaded()) GTEST_SKIP() << "an earlier test of this process loaded SDL";
  EXPECT_FALSE(SdlMapped());
  if (!SdlLibrary::Load()) GTEST_SKIP() << "SDL2 cannot be loaded here";
  EXPECT_TRUE(SdlMapped());
  EXPECT_TRUE(SdlLibrary::Load());
}

}  // namespace
}  // namespace engine
