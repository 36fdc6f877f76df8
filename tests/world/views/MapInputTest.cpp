#include "world/views/TownInputListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/ActorTipsWindow.h"
#include "core/LayerManager.h"
#include "data/tables/RewardRows.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureImage.h"
#include "render/canvas/ParticlePool.h"
#include "tests/world/views/MapViewsFixture.h"
#include "ui/notice/TipsWindow.h"
#include "world/views/FollowCamera.h"
#include "world/views/MinMapWindow.h"

namespace varnos {
namespace {

// The map filmed by a follow camera, a ground under it on the background layer, and the town
// listener stepped by the test. The cell (5, 7) holds a floor and a gatherable stone (resource
// row 21: name 9101, text 9102) on the surface layer.
struct InputFixture : testing::MapViewsFixture {
  InputFixture() {
    engine::GameObject* camGo = engine::GameObject::Create("MapCamera");
    engine::Vector3 centre = map->CoordinateToPostion(5, 7);
    camGo->transform()->SetPosition({centre.x, centre.y, -10});
    camera = camGo->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4);
    camGo->AddComponent<FollowCamera>();
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->SetLayer(LayerManager::backgroundLayer());
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->SetSize({100, 100, 0.1f});
    ResourcesData stone = Resource(testing::kSpringSprite);
    stone.nameLid = 9101;
    stone.desLid = 9102;
    rows->Load<ResourcesTable>({stone});
    rows->AddTexts({Text(9101, "Stone"), Text(9102, "A stone to gather")});
    Create(SceneObjType::Floor, 5, 7, 1, testing::kOpen);
    Create(SceneObjType::Surface, 5, 7, 2, testing::kSpringSprite);
    hero = AddHero(3, 9);
    listener = std::make_unique<TownInputListener>(hero);
    listener->tileMapMng = this;
    ui();
    Settle();
  }
  // The screen point of a cell's centre through the follow camera.
  engine::Vector2 ScreenOf(int x, int y) const {
    engine::Vector3 s = camera->WorldToScreenPoint(map->CoordinateToPostion(x, y));
    return {s.x, s.y};
  }
  void Tap(const engine::Vector2& at) {
    engine::PointerInput::Press(0, at);
    engine::PointerInput::Release(0, at);
    listener->Update();
  }
  TipsWindow* Tips() {
    auto* tips = ui()->FindWindow<TipsWindow>();
    return tips && tips->hasOpen() ? tips : nullptr;
  }

  engine::Camera* camera = nullptr;
  Player* hero = nullptr;
  std::unique_ptr<TownInputListener> listener;
};

TEST(MapInputTest, ATapOnTheMapPicksTheCellThroughTheCameraAndShowsItsResource) {
  InputFixture f;
  f.Tap(f.ScreenOf(4, 8));  // a cell with nothing on it
  EXPECT_EQ(f.Tips(), nullptr);
  f.Tap(f.ScreenOf(5, 7));
  TipsWindow* tips = f.Tips();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->mLabTitle->text(), "Stone");
  EXPECT_EQ(tips->mLabText->text(), "A stone to gather");
}

TEST(MapInputTest, APressOpensOnceAndATapOnAWindowOpensNothing) {
  InputFixture f;
  engine::Vector2 stone = f.ScreenOf(5, 7);
  engine::PointerInput::Press(0, stone);
  f.listener->Update();
  ASSERT_NE(f.Tips(), nullptr);
  f.ui()->CloseWindow(f.Tips(), false);
  f.Settle();
  f.listener->Update();  // still held: nothing more
  EXPECT_EQ(f.Tips(), nullptr);
  engine::PointerInput::Release(0, stone);

  // A window's widget lies over the stone's cell: the tap is the window's.
  auto* window = f.ui()->OpenWindow<MinMapWindow>();
  f.Settle();
  engine::Camera* uiCamera = engine::EventCamera::mainCamera();
  ASSERT_NE(uiCamera, nullptr);
  engine::Transform* widget = window->mTexMap->transform();
  engine::Vector3 over = uiCamera->WorldToScreenPoint(widget->position());
  ASSERT_TRUE(UIManager::RaycastUI({over.x, over.y}));
  // Move the map so that the stone shows under the widget.
  engine::Vector3 stoneAt = f.map->CoordinateToPostion(5, 7);
  engine::Vector3 ray = f.camera->ScreenToWorldPoint({over.x, over.y, 10});
  engine::Transform* cam = f.camera->transform();
  cam->SetPosition(cam->position() + engine::Vector3(stoneAt.x - ray.x, stoneAt.y - ray.y, 0));
  ASSERT_NEAR(f.ScreenOf(5, 7).x, over.x, 1);
  f.Tap({over.x, over.y});
  EXPECT_EQ(f.Tips(), nullptr);

  // A press on a widget whose click closes its window (a dialog's button over the map): the
  // map behind it is not tapped once the window has gone. The tap above opened the large map,
  // whose mask covers the screen.
  MyWindow* large = f.ui()->FindWindow("MaxMapWindow");
  ASSERT_TRUE(large && large->hasOpen());
  engine::PointerInput::Press(0, {over.x, over.y});
  for (MyWindow* gone : {large, static_cast<MyWindow*>(window)}) {
    f.ui()->CloseWindow(gone, false);
    gone->gameObject()->SetActive(false);  // as once its closing has run
  }
  ASSERT_FALSE(UIManager::RaycastUI({over.x, over.y}));
  engine::PointerInput::Release(0, {over.x, over.y});
  f.listener->Update();
  EXPECT_EQ(f.Tips(), nullptr);
  f.Tap({over.x, over.y});  // the next press is the map's
  EXPECT_NE(f.Tips(), nullptr);
}

TEST(MapInputTest, APressMadeWhileTheMapWasNotSteppedIsForgottenWhenItRunsAgain) {
  InputFixture f;
  const engine::Vector2 stone = f.ScreenOf(5, 7);
  // As over a reconnection: a window's button is pressed where the stone shows, and the
  // listener is not stepped until the map runs again.
  engine::PointerInput::Press(0, stone);
  engine::PointerInput::Release(0, stone);
  f.listener->ForgetPresses();
  f.listener->Update();
  EXPECT_EQ(f.Tips(), nullptr);
  f.Tap(stone);  // the next press is the map's
  EXPECT_NE(f.Tips(), nullptr);
}

TEST(MapInputTest, ActorsOfANeutralCampAreSkippedOthersShowTheirTips) {
  for (AttackTargetCamp camp : {AttackTargetCamp::neutral, AttackTargetCamp::enemy}) {
    SCOPED_TRACE(engine::EnumName(camp));
    InputFixture f;
    Actor* actor = f.AddModelActor(4, 8, 101);
    actor->targetCamp = camp;
    f.Tap(f.ScreenOf(4, 8));
    f.Settle();
    // The actor stops the search either way.
    EXPECT_EQ(f.Tips(), nullptr);
    auto* tips = f.ui()->FindWindow<ActorTipsWindow>();
    bool shown = tips && tips->hasOpen();
    EXPECT_EQ(shown, camp != AttackTargetCamp::neutral);
    if (shown) {
      EXPECT_EQ(tips->actor(), actor);
    }
  }
}

TEST(MapInputTest, TheIndicatorShowsOnlyOnAnotherCellTheHeroMayEnter) {
  InputFixture f;
  // How often the indicator was asked of the effect pool.
  auto requests = [] {
    auto* node = ParticlePool::Instance().FindPoolNode(TownInputListener::kIndicatorEffect);
    return node ? node->rate : 0;
  };
  f.listener->Indicator(3, 9);  // the hero's own cell
  f.blocked.insert(Korbane::GridMap::GetPoint(6, 8));
  f.listener->Indicator(6, 8);
  EXPECT_EQ(requests(), 0);
  f.listener->Indicator(4, 8);
  EXPECT_EQ(requests(), 1);
}

}  // namespace
}  // namespace varnos
