/*
 * Flies bullets along straight and arced paths by stepping the test world's time, and checks their
 * height, duration and reported cells, and that the end callback runs once or, after recycling in
 * flight, not at all. Send creates the bullet, keeps its effect and records the two callbacks in
 * cells and ends; the tests then advance the world and read these.
 */
#include "abilities/Bullet.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"
#include "tests/abilities/AbilityTestSupport.h"

namespace varnos {
namespace {

constexpr const char* kEffect = "Prefabs/Effect/HurtEffect1";

class BulletTest : public ::testing::Test {
 protected:
  // Flies from (0, 0) to (0, 5): 5 units at 25 per second, 0.2 s.
  void Send(Bullet::BulletPathTrail trail, engine::Vector3 end = {0, 5, 0}) {
    bullet = Bullet::NewBullet(kEffect, "boom", {0, 0.5f, 0}, MoveDirection::Forward, false);
    effect = bullet->mCanvas();
    ASSERT_TRUE(effect);
    bullet->Send(
        trail, {0, 0, 0}, end, 1.5f, 25, [this](int x, int y) { cells.emplace_back(x, y); },
        [this] { ++ends; });
  }
  testing::AbilityWorld world;
  std::unique_ptr<Bullet> bullet;
  // Kept separately because the bullet's own pointer is null once it has struck; the tests read
  // positions through it only during the flight.
  ParticleCtrl* effect = nullptr;
  std::vector<std::pair<int, int>> cells;
  int ends = 0;
};

TEST_F(BulletTest, AStraightShotFliesAtItsHeightAndReportsEachCellOnce) {
  Send(Bullet::BulletPathTrail::line);
  EXPECT_EQ(bullet->mExplosionPath(), "boom");
  int frames = 0;
  // The cap of 100 frames, 1 s against a flight of 0.2 s, stops the loop if the end callback never
  // comes.
  while (ends == 0 && frames < 100) {
    world.Step(0.01);
    ++frames;
    if (ends == 0) {
      // 1.5 above the line from start to end: its y is the travelled part plus the height.
      engine::Vector3 p = effect->transform()->position();
      EXPECT_NEAR(p.x, 0, 1e-4);
      EXPECT_GE(p.y, 1.5f);
      EXPECT_LE(p.y, 6.5f);
    }
  }
  EXPECT_EQ(ends, 1);
  // The tween's first tick is the start of the flight.
  EXPECT_NEAR((frames - 1) * 0.01, 0.2, 0.011);
  EXPECT_EQ(cells,
            (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}));
  EXPECT_FALSE(bullet->flying());
  EXPECT_EQ(bullet->mCanvas(), nullptr);  // struck: it goes back by itself
  world.Steps(10);
  EXPECT_EQ(ends, 1);
}

TEST_F(BulletTest, AnArcRisesTwoAndAHalfAboveTheLineAtHalfTime) {
  Send(Bullet::BulletPathTrail::parabola);
  world.Step(0.01);
  EXPECT_NEAR(effect->transform()->position().y, 1.5f, 0.05f);  // at the start: the height
  // The first step only starts the tween, so this one reaches 0.1 s of 0.2 s: 2.5 along the line,
  // 1.5 of height and 2.5 of arc.
  world.Step(0.1);
  EXPECT_NEAR(effect->transform()->position().y, 2.5f + 1.5f + 2.5f, 0.05f);
}

TEST_F(BulletTest, RecyclingInFlightStopsItWithoutTheEndCallback) {
  Send(Bullet::BulletPathTrail::line);
  world.Step(0.05);
  bullet->Recycle();
  EXPECT_EQ(ParticlePool::Instance().waitingCount(kEffect), 1);
  world.Steps(30);
  EXPECT_EQ(ends, 0);
  std::size_t reported = cells.size();
  bullet.reset();
  world.Steps(5);
  EXPECT_EQ(cells.size(), reported);
}

TEST_F(BulletTest, AFlightWithoutLengthEndsAtOnce) {
  Send(Bullet::BulletPathTrail::parabola, {0, 0, 0});
  // The end callback has already run when Send returns, before any step of the world, and the
  // start cell is still reported.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_TRUE(world.errors.empty());
  world.Steps(5);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace varnos
