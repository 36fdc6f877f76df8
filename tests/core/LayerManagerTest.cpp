/*
 * Compares the layer numbers that LayerManager hands out with a fresh lookup by name in the
 * engine's layer table, then checks that each listed mask is the single bit of its layer.
 */
#include "core/LayerManager.h"

#include <gtest/gtest.h>

#include "platform/base/LayerMask.h"

namespace varnos {
namespace {

TEST(LayerManagerTest, LayersComeFromTheTableByNameAndMasksFromLayers) {
  using engine::LayerMask;
  EXPECT_EQ(LayerManager::defaultLayer(), LayerMask::NameToLayer("Default"));
  EXPECT_EQ(LayerManager::uiLayer(), LayerMask::NameToLayer("UI"));
  EXPECT_EQ(LayerManager::uiEffectLayer(), LayerMask::NameToLayer("UIEffect"));
  EXPECT_EQ(LayerManager::backgroundLayer(), LayerMask::NameToLayer("Background"));
  EXPECT_EQ(LayerManager::obstacleLayer(), LayerMask::NameToLayer("Obstacle"));
  EXPECT_EQ(LayerManager::surfaceLayer(), LayerMask::NameToLayer("Surface"));
  EXPECT_EQ(LayerManager::turretDirectionLayer(), LayerMask::NameToLayer("TurretDirectionButton"));
  // The accessor and the table differ in wording here: the three min layers are named Map, MapMask
  // and BlueMask in the table.
  EXPECT_EQ(LayerManager::minLayer(), LayerMask::NameToLayer("Map"));
  EXPECT_EQ(LayerManager::minMaskLayer(), LayerMask::NameToLayer("MapMask"));
  EXPECT_EQ(LayerManager::minBlueMaskLayer(), LayerMask::NameToLayer("BlueMask"));
  EXPECT_EQ(LayerManager::previewLayer(), LayerMask::NameToLayer("Preview"));
  EXPECT_EQ(LayerManager::playerLayer(), LayerMask::NameToLayer("Player"));
  // Equality alone would also hold if both sides failed to find the name, so the number itself
  // must be valid.
  EXPECT_GE(LayerManager::playerLayer(), 0);

  struct Pair {
    int layer, mask;
  } pairs[] = {
      {LayerManager::uiLayer(), LayerManager::uiLayerMask()},
      {LayerManager::uiEffectLayer(), LayerManager::uiEffectLayerMask()},
      {LayerManager::backgroundLayer(), LayerManager::backgroundLayerMask()},
      {LayerManager::obstacleLayer(), LayerManager::obstacleLayerMask()},
      {LayerManager::surfaceLayer(), LayerManager::surfaceLayerMask()},
      {LayerManager::turretDirectionLayer(), LayerManager::turretDirectionLayerMask()},
  };
  for (const Pair& p : pairs) {
    // Stops the test before the shift below, which is undefined for a negative count. Layer 5, for
    // example, gives mask 32.
    ASSERT_GE(p.layer, 0);
    EXPECT_EQ(p.mask, 1 << p.layer);
  }
}

}  // namespace
}  // namespace varnos
