/*
 * Drives the small map window, the world-map camera and the town travel list, then reads the
 * labels, panels and textures that result. The window tests enter a scene or set the team's state,
 * open a window through the fixture's ui() and let it settle before reading it. The camera tests
 * open no window: they call MaxMapCamera's static functions on a camera placed under the fixture
 * map.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureImage.h"
#include "tests/world/views/MapViewsFixture.h"
#include "ui/list/BetterScrollView.h"
#include "world/views/MaxMapCamera.h"
#include "world/views/MaxMapWindow.h"
#include "world/views/MinMapCamera.h"
#include "world/views/MinMapWindow.h"
#include "world/views/TownFlyItemUI.h"
#include "world/views/TownFlyWindow.h"
#include "world/views/TownListUI.h"

namespace varnos {
namespace {

using testing::MapViewsFixture;

// A null reference counts as hidden, so an EXPECT_FALSE on it passes for a missing part as well as
// for one switched off. activeSelf reads the object's own flag only, not its parents'.
bool Shown(const engine::Ref<engine::Transform>& t) { return t && t->gameObject()->activeSelf(); }

TEST(MinMapWindowTest, TitleAndPanelsByMapType) {
  struct Case {
    const char* scene;
    std::string title;
    bool dreamland;
  };
  const Case cases[] = {
      {"Scene1", "Town One", false},
      {"Dungeon1", "Cave level 60", false},
      // The endless floor counts from 1, joined without a separator.
      {"Endless1", "Floor 4", false},
      {"Dream1", "Dreamland", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    MapViewsFixture f;
    f.Enter(c.scene);
    // Floor and score are set in every case before the window opens, so the scenes that don't use
    // them also prove that their titles ignore them.
    f.team->set_nowEndlessFloor(3);
    f.team->set_dreamland_curr_score(42);
    auto* w = f.ui()->OpenWindow<MinMapWindow>();
    ASSERT_NE(w, nullptr);
    f.Settle();
    EXPECT_EQ(w->mLabName->text(), c.title);
    EXPECT_EQ(w->mTexMap->gameObject()->activeSelf(), !c.dreamland);
    EXPECT_EQ(Shown(w->mTrScore), c.dreamland);
    // Locked features (no feature table here) and the dreamland hide the buttons alike.
    for (auto* t : {&w->mTrMail, &w->mTrHangUp, &w->mTrRank, &w->mTrMercenary, &w->mTrTree})
      EXPECT_FALSE(Shown(*t));
    if (c.dreamland) {
      EXPECT_EQ(w->mLabScore->text(), "Score 42");
      EXPECT_EQ(w->mLabRound->text(), "Round 0");
      // Refreshed every frame while open.
      f.team->set_dreamland_curr_score(43);
      f.Step();
      EXPECT_EQ(w->mLabScore->text(), "Score 43");
    }
  }
}

TEST(MinMapWindowTest, TheWorldMapButtonOpensTheWorldMapExceptOnADreamland) {
  for (const char* scene : {"Scene1", "Dream1"}) {
    SCOPED_TRACE(scene);
    MapViewsFixture f;
    f.Enter(scene);
    auto* w = f.ui()->OpenWindow<MinMapWindow>();
    f.Settle();
    f.sound.played.clear();
    w->OnClickMaxMap();
    f.Settle();
    bool dream = std::string(scene) == "Dream1";
    MaxMapWindow* big = f.ui()->FindWindow<MaxMapWindow>();
    // A world map that was never created and one that exists but is closed both count as not open,
    // so the null test has to come before hasOpen.
    EXPECT_EQ(big && big->hasOpen(), !dream);
    EXPECT_EQ(f.sound.played,
              dream ? std::vector<std::string>{} : std::vector<std::string>{"click"});
    if (!dream) {
      EXPECT_EQ(big->mLabName->text(), "Town One");
    }
  }
}

TEST(MinMapWindowTest, ShowsTheMinimapCamerasPicture) {
  MapViewsFixture f;
  f.Enter("Scene1");
  engine::GameObject* go = engine::GameObject::Create("MinMapCamera");
  go->AddComponent<engine::Camera>()->SetOrthographic(true);
  auto* cam = go->AddComponent<MinMapCamera>();
  Player* hero = f.AddHero(5, 7);
  cam->sceneObj = hero;
  f.Step();
  ASSERT_NE(MinMapCamera::GetRenderTexture(), nullptr);
  EXPECT_EQ(MinMapCamera::GetRenderTexture()->width(), MinMapCamera::kTextureSize);
  // Following the hero on its own plane.
  engine::Vector3 at = go->transform()->position();
  EXPECT_EQ(at.x, hero->position().x);
  EXPECT_EQ(at.y, hero->position().y);
  auto* w = f.ui()->OpenWindow<MinMapWindow>();
  f.Settle();
  // Pointers are compared, not pixels: the window must show the camera's own texture and not a
  // copy.
  EXPECT_EQ(w->mTexMap->mainTexture(), MinMapCamera::GetRenderTexture());
}

// The world-map camera over the 16 x 16 fixture map (tiles 1 x 0.5): bounds 15.5 x 7.5.
struct MaxMapFixture : MapViewsFixture {
  // The engine camera is added, made orthographic and switched off before MaxMapCamera joins it on
  // the same object. The object hangs below the map at z -10, a depth that later moves must leave
  // unchanged.
  MaxMapFixture() {
    engine::GameObject* camGo = engine::GameObject::Create("MaxMapCamera", map->transform());
    camGo->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetEnabled(false);
    cam = camGo->AddComponent<MaxMapCamera>();
  }
  engine::Vector3 at() const { return cam->transform()->position(); }
  MaxMapCamera* cam = nullptr;
};

TEST(MaxMapCameraTest, FitsTheWholeMapAndKeepsTheViewInsideItsBounds) {
  MaxMapFixture f;
  EXPECT_FALSE(f.cam->enabled());
  EXPECT_EQ(f.cam->bound.min(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(f.cam->bound.max(), engine::Vector3(15.5f, 7.5f, 0));
  engine::RenderTexture* texture = MaxMapCamera::OpenMaxMap(400, 200, {3, 3, 0});
  ASSERT_NE(texture, nullptr);
  EXPECT_TRUE(f.cam->enabled());
  // Aspect 2: the whole width fits at a view height of 15.5 / 2; on that axis the camera can
  // only stand at the centre.
  EXPECT_FLOAT_EQ(f.cam->size, 7.75f);
  EXPECT_FLOAT_EQ(f.cam->mCam->orthographicSize(), 3.875f);
  EXPECT_FLOAT_EQ(f.at().x, 7.75f);
  // The view (7.75 high) is taller than the bounds (7.5): below the lower limit it stands there.
  EXPECT_FLOAT_EQ(f.at().y, 3.875f);
  EXPECT_EQ(f.at().z, -10);

  // Twice as near: the view may move, but not past an edge.
  MaxMapCamera::Big(2, {0, 0, 0});
  // Half the view is now 1.9375 high and, at aspect 2, 3.875 wide, so the centre may lie from
  // 3.875 to 11.625 across and from 1.9375 to 5.5625 up. The requested (0, 0) ends on the lower
  // limits.
  EXPECT_FLOAT_EQ(f.cam->mCam->orthographicSize(), 3.875f / 2);
  EXPECT_FLOAT_EQ(f.at().x, 3.875f);
  EXPECT_FLOAT_EQ(f.at().y, 3.875f / 2);
  // The factor counts from the fitted size, not from the current zoom: after a second Big(2) half
  // the width is still 3.875, so x stops at 15.5 - 3.875 = 11.625.
  MaxMapCamera::Big(2, {100, 100, 0});
  EXPECT_FLOAT_EQ(f.at().x, 15.5f - 3.875f);
  EXPECT_FLOAT_EQ(f.at().y, 7.5f - 3.875f / 2);

  // The same size keeps its texture; a new size replaces it.
  EXPECT_EQ(MaxMapCamera::OpenMaxMap(400, 200, {3, 3, 0}), texture);
  engine::RenderTexture* other = MaxMapCamera::OpenMaxMap(300, 300, {3, 3, 0});
  EXPECT_EQ(other->width(), 300);
  EXPECT_EQ(f.cam->mCam->targetTexture(), other);
}

TEST(MaxMapCameraTest, DraggingFollowsTheFingerThenGlidesAndSlowsDown) {
  MaxMapFixture f;
  MaxMapCamera::OpenMaxMap(400, 400, {7, 3.5f, 0});
  // Zooming in gives the view room to move; at the fitted zoom the limits could hold the camera
  // still and the drag would show nothing.
  MaxMapCamera::Big(4, {7, 3.5f, 0});
  engine::Vector3 start = f.at();
  f.cam->OnPress(true);
  f.cam->OnDrag({-20, 0});
  engine::Vector3 dragged = f.at();
  // The map moves with the finger: a drag to the left shows what lies to the right.
  EXPECT_GT(dragged.x, start.x);
  EXPECT_FLOAT_EQ(dragged.y, start.y);
  EXPECT_GT(f.cam->mMomentum.x, 0);
  f.cam->OnPress(false);
  f.Step();
  float glide1 = f.at().x - dragged.x;
  f.Step();
  // Subtracting the first frame's share leaves the second frame's own distance: totals of 3 and
  // then 5 would give glides of 3 and 2, which is slowing down.
  float glide2 = f.at().x - dragged.x - glide1;
  EXPECT_GT(glide1, 0);
  EXPECT_GT(glide2, 0);
  EXPECT_LT(glide2, glide1);
  // A press stops it.
  f.cam->OnPress(true);
  EXPECT_EQ(f.cam->mMomentum, engine::Vector3::zero());
}

TEST(TownFlyWindowTest, ListsTheTownsReachedHighestFirstAndHandsTheChoiceOn) {
  MapViewsFixture f;
  f.team->set_townNumber(3);
  std::vector<std::string> chosen;
  bool closedFirst = false;
  // The window is looked up while the callback runs, so closedFirst tells whether it had closed
  // before the choice was handed on. A closed window must stay findable, as the result is used
  // without a null test.
  TownFlyWindow::Callback callback = [&](const MapData& map) {
    chosen.push_back(map.scene);
    closedFirst = !f.ui()->FindWindow<TownFlyWindow>()->hasOpen();
  };
  auto* w = f.ui()->OpenWindowByParam<TownFlyWindow>(callback);
  ASSERT_NE(w, nullptr);
  f.Settle();
  std::vector<std::string> listed;
  for (const auto& row : TownFlyWindow::ReachedTowns()) listed.push_back(row->scene);
  EXPECT_EQ(listed, (std::vector<std::string>{"Scene3", "Scene1"}));
  // The cells show the rows' names and choose them.
  TownFlyItemUI* third = nullptr;
  int bound = 0;
  for (auto* cell : w->gameObject()->GetComponentsInChildren<TownFlyItemUI>()) {
    if (!cell->nowMapData()) continue;
    ++bound;
    if (cell->nowMapData()->scene == "Scene3") third = cell;
  }
  EXPECT_EQ(bound, 2);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->mLabName->text(), "Town Three");
  third->OnClickChoose();
  EXPECT_EQ(chosen, std::vector<std::string>{"Scene3"});
  EXPECT_TRUE(closedFirst);

  // Closing with the button never calls back.
  f.ui()->OpenWindowByParam<TownFlyWindow>(callback);
  f.Settle();
  // The pointer from the first opening is used again, so the second opening must reuse the same
  // window object.
  w->OnClickClose();
  f.Settle();
  EXPECT_FALSE(w->hasOpen());
  EXPECT_EQ(chosen.size(), 1u);
  EXPECT_EQ(f.sound.played.back(), "click");

  // No town reached: an empty list.
  f.team->set_townNumber(0);
  EXPECT_TRUE(TownFlyWindow::ReachedTowns().empty());
}

TEST(TownFlyWindowTest, ATownTabWithoutATownReadsNotReachedAndHandsNothingOn) {
  MapViewsFixture f;
  engine::GameObject* go = LoaderManager::InstantiateUIPrefab("TownListUI", nullptr);
  ASSERT_NE(go, nullptr);
  auto* tab = go->GetComponent<TownListUI>();
  ASSERT_NE(tab, nullptr);
  std::vector<const MapData*> handed;
  tab->actionChooseMap = [&](const MapData* map) { handed.push_back(map); };
  tab->RefreshUI();
  EXPECT_EQ(tab->mLabName->text(), "Not reached");
  tab->OnClickChoose();
  // The callback does run, once, with a null pointer, so whoever sets actionChooseMap must be
  // ready for null.
  EXPECT_EQ(handed, std::vector<const MapData*>{nullptr});
}

}  // namespace
}  // namespace varnos
