/*
 * Checks that layer names map to distinct numbers from 0 to 31 and that lookups of unknown names
 * give -1.
 */
#include "platform/base/LayerMask.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LayerMaskTest, NamesResolveToDistinctNumbersAndUnknownNamesToMinusOne) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  const char* names[] = {
      "UI",  "UIEffect", "Background", "Obstacle", "Surface", "TurretDirectionButton",
      "Map", "MapMask",  "BlueMask",   "Preview",  "Player"};
  // Bit n stands for layer n. The range assertions come before the shifts, since shifting by -1 or
  // by 32 is undefined.
  unsigned seen = 1;  // Default
  for (const char* name : names) {
    int layer = LayerMask::NameToLayer(name);
    ASSERT_GE(layer, 1) << name;
    ASSERT_LE(layer, 31) << name;
    EXPECT_EQ(seen & (1u << layer), 0u) << name << " shares a number";
    seen |= 1u << layer;
  }
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("default"), -1);  // case matters
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
}

}  // namespace
}  // namespace engine
