/*
 * Tests the camera that follows a target over the map plane: the view it reports, its clamping,
 * smoothing, gliding, zooming and the way from screen to map cell. CameraFixture sets up the
 * screen camera first and then calls SetView, which clamps the position at once. After that a test
 * moves the target or the camera and steps the world, and the camera moves during those steps.
 * Zooms also need Curve::Tick, which the zoom test calls itself.
 */
#include "world/views/FollowCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/curves/Curve.h"
#include "platform/objects/GameObject.h"
#include "tests/world/tilemap/TileMapFixture.h"

namespace varnos {
namespace {

// A centred orthographic camera of 80 pixels per meter at z = -10 over the plane z = 0: the
// 1280 x 720 screen shows 16 x 9 world units. The map rectangle is 40 x 20 units.
struct CameraFixture {
  explicit CameraFixture(engine::Vector3 at = {20, 10, -10},
                         engine::SpriteCameraOrigin origin = engine::SpriteCameraOrigin::Center,
                         engine::Rect rect = {0, 0, 40, 20}) {
    go = engine::GameObject::Create("MapCamera");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::Camera>();
    auto* tk = go->AddComponent<engine::SpriteCamera>();
    tk->SetPixelsPerMeter(80);
    tk->SetOrthographicOrigin(origin);
    tk->UpdateCameraMatrices();
    camera = go->AddComponent<FollowCamera>();
    map = engine::GameObject::Create("TileMap");
    hero = engine::GameObject::Create("Hero");
    // Comes last because the clamping depends on the pixels per meter and the origin set above.
    // The default start, the middle of the rectangle, is left where it is.
    camera->SetView(plane, map->transform(), rect);
  }
  engine::Vector3 at() const { return go->transform()->position(); }

  engine::testing::World world;
  engine::Plane plane{engine::Vector3(0, 0, -1), engine::Vector3(0, 0, 0)};
  engine::GameObject* go = nullptr;
  engine::GameObject* map = nullptr;
  engine::GameObject* hero = nullptr;
  FollowCamera* camera = nullptr;
};

void ExpectNear(engine::Vector3 got, engine::Vector3 want, float eps = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

TEST(FollowCameraView, ViewOfThePlaneAndWithoutAScreenCamera) {
  CameraFixture f;
  EXPECT_EQ(FollowCamera::Instance(), f.camera);
  EXPECT_EQ(f.camera->GetViewSize(f.plane), engine::Vector2(16, 9));
  engine::Vector3 min, max;
  f.camera->GetView(min, max);
  // The camera at (20, 10) sees 8 units to each side and 4.5 up and down. The points lie on the
  // plane, so their z is 0 and not the camera's -10.
  ExpectNear(min, {12, 5.5f, 0});
  ExpectNear(max, {28, 14.5f, 0});
  EXPECT_EQ(f.camera->pixelsPerMeter(), 80);

  // No engine camera under the toolkit camera: a unit view and no view points.
  auto* bare = engine::GameObject::Create("Bare");
  bare->AddComponent<engine::SpriteCamera>();
  auto* lone = bare->AddComponent<FollowCamera>();
  EXPECT_EQ(lone->GetViewSize(f.plane), engine::Vector2(1, 1));
  // Set by hand, since SetView is not called on this camera.
  lone->maxPlane = f.plane;
  // min and max still hold the first camera's view, so the zeros below prove that GetView writes
  // them even without a camera.
  lone->GetView(min, max);
  EXPECT_EQ(min, engine::Vector3(0, 0, 0));
  EXPECT_EQ(max, engine::Vector3(0, 0, 0));
  EXPECT_EQ(lone->followCamera(), nullptr);
}

TEST(FollowCameraView, SetViewClampsTheCameraIntoTheMoveRange) {
  using O = engine::SpriteCameraOrigin;
  struct Case {
    const char* what;
    O origin;
    engine::Rect rect;
    engine::Vector3 start, want;
  };
  // With a centred origin the camera may move from 8 to 40 - 8 = 32 in x and from 4.5 to 20 - 4.5
  // = 15.5 in y. In the 10 x 5 rectangle the minimum x is 8 and the maximum 10 - 8 = 2: a start at
  // 1 is below the minimum and goes to 8, while 9 is not below it but exceeds the maximum and goes
  // to 2. With a lower-left origin the position is the view's corner, so x runs from 0 to 40 - 16
  // = 24.
  const Case cases[] = {
      {"inside", O::Center, {0, 0, 40, 20}, {20, 10, -10}, {20, 10, -10}},
      {"below and above", O::Center, {0, 0, 40, 20}, {-3, 30, -10}, {8, 15.5f, -10}},
      {"above and below", O::Center, {0, 0, 40, 20}, {50, -2, -10}, {32, 4.5f, -10}},
      // Narrower than the view: the minimum exceeds the maximum.
      {"narrow, below", O::Center, {0, 0, 10, 5}, {1, 0, -10}, {8, 4.5f, -10}},
      {"narrow, not below", O::Center, {0, 0, 10, 5}, {9, 5, -10}, {2, 0.5f, -10}},
      {"lower-left origin", O::BottomLeft, {0, 0, 40, 20}, {30, -1, -10}, {24, 0, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CameraFixture f(c.start, c.origin, c.rect);
    ExpectNear(f.at(), c.want);
  }
}

TEST(FollowCameraFollow, SmoothsTowardTheTargetWithoutClamping) {
  CameraFixture f;
  f.hero->transform()->SetPosition({20, 10, 0});
  f.camera->target = f.hero->transform();
  // Places the camera over the target at once, without smoothing, and keeps its own z of -10.
  f.camera->SetTargetPositon();
  ExpectNear(f.at(), {20, 10, -10});

  f.hero->transform()->SetPosition({21, 10, 0});
  engine::Vector3 velocity;
  // One frame of the expected motion, worked out with the same function, no speed limit and the
  // 1/60 s of a default step.
  engine::Vector3 want = engine::Vector3::SmoothDamp(
      {20, 10, -10}, {21, 10, -10}, velocity, FollowCamera::kSmoothTime, INFINITY, 1.0f / 60);
  f.world.Step();
  ExpectNear(f.at(), want);
  EXPECT_LT(f.at().x, 21);
  // The hero walks past the map's edge: followed all the way.
  f.hero->transform()->SetPosition({100, -30, 0});
  // 300 frames are 5 s. Smoothing closes in on the target gradually, hence the wider tolerance
  // below.
  f.world.Steps(300);
  ExpectNear(f.at(), {100, -30, -10}, 1e-2f);
}

TEST(FollowCameraFollow, ADepthChangeResuppliesTheViewAndClampsFirst) {
  CameraFixture f;
  int supplied = 0;
  f.camera->actionSetView = [&] {
    ++supplied;
    f.camera->SetView(f.plane, f.map->transform(), {0, 0, 40, 20});
  };
  f.hero->transform()->SetPosition({20, 10, 0});
  f.camera->target = f.hero->transform();
  // Changes the depth from -10 to -20 and puts x far left of the allowed range. The next update
  // notices the new z and calls actionSetView, whose SetView clamps x to 8.
  f.go->transform()->SetPosition({-50, 10, -20});
  f.world.Step();
  EXPECT_EQ(supplied, 1);
  // The new depth is remembered, which is why the second step does not ask for the view again.
  EXPECT_EQ(f.camera->zValue, -20);
  // Clamped to x = 8 before this frame's smoothing toward 20.
  EXPECT_GT(f.at().x, 8);
  EXPECT_LT(f.at().x, 20);
  f.world.Step();
  EXPECT_EQ(supplied, 1);
}

TEST(FollowCameraGlide, OnlyOffScreenTargetsStartAGlide) {
  struct Case {
    const char* what;
    engine::Vector3 at;
    bool glides;
  };
  // The view spans x 12..28 and y 5.5..14.5.
  const Case cases[] = {
      {"on screen", {20, 10, 0}, false},
      {"left edge, x = 0 counts", {12, 10, 0}, false},
      {"bottom edge, y = 0 does not", {20, 5.5f, 0}, true},
      {"off to the right", {40, 10, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CameraFixture f;
    f.camera->target = f.hero->transform();
    auto* other = engine::GameObject::Create("Other");
    other->transform()->SetPosition(c.at);
    // The hero stands at the origin, outside the view, so the refusal comes from it being the
    // target already and not from being on screen.
    EXPECT_FALSE(f.camera->FromToTarget(f.hero->transform(), nullptr));
    EXPECT_EQ(f.camera->FromToTarget(other->transform(), nullptr), c.glides);
    EXPECT_EQ(f.camera->mbIsMoveToTarget, c.glides);
    EXPECT_EQ(f.camera->target.get(), c.glides ? other->transform() : f.hero->transform());
    // A refused call leaves the speed at 1, just as it leaves the old target in place.
    EXPECT_EQ(f.camera->moveSpeed, c.glides ? FollowCamera::kGlideSpeed : 1.0f);
  }
}

TEST(FollowCameraGlide, GlidesAtItsSpeedAndLandsExactlyOnce) {
  CameraFixture f;
  f.hero->transform()->SetPosition({20, 10, 0});
  f.camera->target = f.hero->transform();
  auto* chest = engine::GameObject::Create("Chest");
  chest->transform()->SetPosition({40, 10, 0});
  int arrived = 0;
  ASSERT_TRUE(f.camera->FromToTarget(chest->transform(), [&] { ++arrived; }));
  f.world.Step();
  // A glide moves at a constant 20 units per second, so the first frame covers a third of a unit
  // and the 20 units to the chest take about 60 frames.
  ExpectNear(f.at(), {20 + 20.0f / 60, 10, -10});
  f.world.Steps(70);
  // Compared exactly: the glide ends on the target itself and does not stop just short of it. The
  // frames left over after the landing show that the callback is not repeated.
  EXPECT_EQ(f.at(), engine::Vector3(40, 10, -10));
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(f.camera->mbIsMoveToTarget);
  // The chest stays the target and the speed stays.
  EXPECT_EQ(f.camera->target.get(), chest->transform());
  EXPECT_EQ(f.camera->moveSpeed, FollowCamera::kGlideSpeed);
}

TEST(FollowCameraZoom, ZoomsAndALaterZoomReplacesARunningOne) {
  CameraFixture f;
  auto run = [&](double seconds) {
    // Rounded and not cut off, because a product that falls just below a whole number would lose a
    // step.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 100)); ++i) {
      f.world.Step(0.01);
      Curve::Tick();
    }
  };
  int inDone = 0, outDone = 0;
  f.camera->CamerZoomIn([&] { ++inDone; });
  run(0.1);
  // After 0.1 s the zoom is still on its way, strictly between 60 and the starting 80.
  EXPECT_GT(f.camera->pixelsPerMeter(), 60);
  EXPECT_LT(f.camera->pixelsPerMeter(), 80);
  run(0.3);
  EXPECT_FLOAT_EQ(f.camera->pixelsPerMeter(), FollowCamera::kZoomInPixels);
  EXPECT_EQ(inDone, 1);

  f.camera->CamerZoomOut([&] { ++outDone; });
  run(0.1);
  // Starts while the zoom out is still running. The replaced zoom must neither pull the value back
  // nor call its callback, so outDone stays 0 while inDone reaches 2.
  f.camera->CamerZoomIn([&] { ++inDone; });
  run(0.4);
  EXPECT_FLOAT_EQ(f.camera->pixelsPerMeter(), FollowCamera::kZoomInPixels);
  EXPECT_EQ(outDone, 0);
  EXPECT_EQ(inDone, 2);
}

TEST(FollowCameraConversions, ScreenCentreWorldPointAndCellAgree) {
  testing::TileMapFixture tiles(32, 32);
  engine::GameObject* go = engine::GameObject::Create("MapCamera");
  go->transform()->SetPosition({0, 0, -10});
  engine::Camera* screen = go->AddComponent<engine::Camera>();
  go->AddComponent<engine::SpriteCamera>()->SetPixelsPerMeter(80);
  auto* camera = go->AddComponent<FollowCamera>();
  engine::Plane plane(engine::Vector3(0, 0, -1), engine::Vector3(0, 0, 0));
  // The rectangle is far larger than the 32 x 32 map, so clamping does not shift the camera.
  camera->SetView(plane, tiles.go->transform(), {-100, -100, 200, 200});
  auto* hero = engine::GameObject::Create("Hero");
  camera->target = hero->transform();
  struct Case {
    int xPos, yPos;
  };
  // Odd rows (column 3, row 5) and even rows (column 4, row 4), and the first row.
  const Case cases[] = {{1, 6}, {2, 6}, {0, 0}, {10, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.xPos << "," << c.yPos);
    // Moved 0.1 to the side, so the lookup must also find the cell for a point away from the
    // cell's own position.
    engine::Vector3 world =
        tiles.map->CoordinateToPostion(c.xPos, c.yPos) + engine::Vector3(0.1f, 0, 0);
    hero->transform()->SetPosition(world);
    // Puts the camera over the hero, so the point has to project to the middle of the 1280 x 720
    // screen. The ray sent back through that pixel must then hit the plane in the same cell.
    camera->SetTargetPositon();
    engine::Vector3 centre = screen->WorldToScreenPoint(world);
    EXPECT_NEAR(centre.x, 640, 1e-2);
    EXPECT_NEAR(centre.y, 360, 1e-2);
    engine::Ray ray = screen->ScreenPointToRay({640, 360, 0});
    float enter = 0;
    ASSERT_TRUE(plane.Raycast(ray, enter));
    // Starts at -1, which is no expected value, so a lookup that wrote nothing could not pass.
    int xPos = -1, yPos = -1;
    EXPECT_TRUE(tiles.map->GetTileCoordinate(ray.GetPoint(enter), xPos, yPos));
    EXPECT_EQ(xPos, c.xPos);
    EXPECT_EQ(yPos, c.yPos);
  }
}

}  // namespace
}  // namespace varnos
