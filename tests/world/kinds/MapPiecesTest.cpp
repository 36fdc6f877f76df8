#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "render/canvas/ParticlePool.h"
#include "render/canvas/SpriteAnimCanvas.h"
#include "tests/world/kinds/KindsFixture.h"
#include "world/kinds/Breaker.h"
#include "world/kinds/Buff.h"
#include "world/kinds/Treasure.h"

namespace varnos {
namespace {

using testing::KindsFixture;

TEST(BreakerTest, BreakingSwapsTheSpriteAndPlaysItsRewards) {
  for (bool bats : {false, true}) {
    SCOPED_TRACE(bats);
    KindsFixture f;
    Breaker* breaker = f.Adopt(std::make_unique<Breaker>(), 4, 6, 3, testing::kBreaker);
    breaker->CreateByRelevanceID(MoveDirection::Backward, 0);
    ASSERT_NE(breaker->spriteCanvas.get(), nullptr);
    SpriteCanvas* before = breaker->spriteCanvas.get();
    std::vector<Breaker*> broken;
    breaker->onBreak = [&](Breaker* b) { broken.push_back(b); };
    breaker->OpenBreak(bats);
    EXPECT_EQ(f.sound.played, std::vector<std::string>{"reward"});
    EXPECT_EQ(broken, std::vector<Breaker*>{breaker});
    auto* after = dynamic_cast<SpriteCanvas*>(breaker->canvas.get());
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->spriteId(), testing::kBroken);
    EXPECT_EQ(after->gameObject()->name(), "Breaker");
    EXPECT_EQ(after->transform()->position(), breaker->position());
    EXPECT_EQ(breaker->spriteCanvas.get(), after);
    f.Step(12);  // 0.2 s
    EXPECT_EQ(f.sound.played, std::vector<std::string>{"reward"});
    f.Step(6);
    std::vector<std::string> sounds{"reward"};
    if (bats) sounds.push_back("batsound");
    EXPECT_EQ(f.sound.played, sounds);
    EXPECT_FALSE(breaker->isBreak());
  }
}

TEST(TreasureTest, ClosedUntilOpenedThenDeafToTouches) {
  KindsFixture f;
  auto* chest = static_cast<Treasure*>(f.Create(SceneObjType::Treasure, 5, 7, 3, testing::kChest));
  ASSERT_NE(chest, nullptr);
  auto* anim = chest->GetCanvas<SpriteAnimCanvas>();
  ASSERT_NE(anim, nullptr);
  EXPECT_FALSE(anim->spriteAnimator()->Playing());
  EXPECT_FALSE(chest->animEnd);
  engine::BoxCollider* collider = anim->GetCollider();

  chest->Open();
  EXPECT_TRUE(anim->spriteAnimator()->Playing());
  EXPECT_EQ(f.calls, std::vector<std::string>{"RemoverMinMapIcon"});
  EXPECT_TRUE(ParticlePool::Instance().HasPoolNode(Treasure::kOpenEffect));
  chest->OnAnimationComplete(anim->spriteAnimator(), nullptr);
  EXPECT_TRUE(chest->animEnd);
  if (collider) {
    EXPECT_FALSE(collider->enabled());
    // Released, the canvas goes back with its collider on for its next use.
    chest->Destroy();
    EXPECT_TRUE(collider->enabled());
  }
}

TEST(BuffObjectTest, EffectAtThePutPointUntilTakenOrReleased) {
  KindsFixture f;
  auto* buff = static_cast<Buff*>(f.Create(SceneObjType::Buff, 3, 6, 3, testing::kBuffObject));
  ASSERT_NE(buff, nullptr);
  ParticleCtrl* effect = buff->particleCtrl.get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform()->parent(), buff->trans());
  EXPECT_EQ(effect->transform()->localPosition(), buff->spriteCanvas->GetPutPoint());
  EXPECT_TRUE(effect->turnOn());
  EXPECT_FALSE(buff->use());
  buff->UseBuff();
  EXPECT_EQ(buff->particleCtrl.get(), nullptr);
  EXPECT_EQ(ParticlePool::Instance().waitingCount(KindsFixture::kBuffEffect), 1);
  EXPECT_TRUE(f.Registered(buff));

  auto* other = static_cast<Buff*>(f.Create(SceneObjType::Buff, 4, 6, 3, testing::kBuffObject));
  ASSERT_NE(other->particleCtrl.get(), nullptr);
  f.DestroySceneObj(other);
  EXPECT_EQ(ParticlePool::Instance().waitingCount(KindsFixture::kBuffEffect), 1);
  EXPECT_EQ(other->particleCtrl.get(), nullptr);
}

}  // namespace
}  // namespace varnos
