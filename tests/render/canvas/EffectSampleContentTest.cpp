// The packed sample content of the rendering and audio layer loads without an error: the
// effects of the login preload list and the sounds the sound manager plays.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Application.h"
#include "platform/base/Prefs.h"
#include "platform/objects/GameObject.h"
#include "render/canvas/ParticlePool.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

class EffectSampleContentTest : public ::testing::Test {
 protected:
  EffectSampleContentTest() { engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR); }
  ~EffectSampleContentTest() override { engine::Application::SetPackagedAssetsPath({}); }
  engine::testing::World world;
};

TEST_F(EffectSampleContentTest, LoginEffectsPreloadAndPlay) {
  ParticlePool& pool = ParticlePool::Instance();
  pool.PreloadLogin();
  struct Entry {
    const char* path;
    int count;
  };
  const Entry list[] = {
      {"Prefabs/Effect/Indicator", 5},     {"Prefabs/Effect/TreasureEffct", 2},
      {"Prefabs/Effect/DeathEffect", 3},   {"Prefabs/Effect/TileBreak", 8},
      {"Prefabs/Effect/HurtEffect1", 2},   {"Prefabs/Effect/sleepBuff", 5},
      {"Prefabs/Effect/Buff_HP_H", 1},     {"Prefabs/Effect/DoorEffect", 1},
      {"Prefabs/Effect/DropoutEffect", 1}, {"Effect/Ui/eff_ui_zhuangbei01", 1},
  };
  int total = 0;
  for (const Entry& e : list) {
    SCOPED_TRACE(e.path);
    EXPECT_EQ(pool.waitingCount(e.path), e.count);
    total += e.count;
    ParticleCtrl* effect = pool.GetObject(e.path);
    ASSERT_TRUE(effect);
    effect->SetTurnOn(true);
  }
  EXPECT_EQ(total, 29);
  // The keys come in the list's order.
  ASSERT_EQ(pool.nodes().size(), std::size(list));
  for (std::size_t i = 0; i < std::size(list); ++i) EXPECT_EQ(pool.nodes()[i]->path, list[i].path);
  world.Steps(180);
  EXPECT_EQ(world.errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace varnos
