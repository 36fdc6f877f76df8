// The minimap and world-map windows drawn by the SDL back end over a small map of the sample
// tiles, compared with their goldens (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no
// display can be had.
#include <memory>
#include <optional>
#include <string>

#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/MapRows.h"
#include "data/tables/TableReader.h"
#include "data/tables/TextRows.h"
#include "data/team/TeamManager.h"
#include "platform/base/LayerMask.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "tests/platform/sdl/GoldenImage.h"
#include "tests/world/tilemap/SampleTileMap.h"
#include "ui/window/UIManager.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/views/MaxMapCamera.h"
#include "world/views/MaxMapWindow.h"
#include "world/views/MinMapCamera.h"
#include "world/views/MinMapWindow.h"

namespace varnos {
namespace {

// Stands in for the root object's loop: timers and tweens before every other object updates.
class MapGoldenDriver : public engine::Component {
  ENGINE_COMPONENT(MapGoldenDriver, engine::Component)
 protected:
  // Timers go first, so what their callbacks change is already in place when the curves tick.
  void Update() override {
    TimerManager::Tick();
    Curve::Tick();
  }
};

// Sets up what both windows need before they open: the tables, a team standing in "Scene1" and a
// filmed tile map. Each test then opens one window and compares the frame drawn with its golden.
class MapWindowGoldenTest : public engine::testing::GoldenTest {
 protected:
  static constexpr int kSide = 14;

  void SetUp() override {
    GoldenTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so without this check the setup
    // would go on with no display.
    if (IsSkipped()) return;
    engine::GameObject* loop = engine::GameObject::Create("Loop");
    loop->AddComponent<MapGoldenDriver>();
    loader = loop->AddComponent<LoaderManager>();
    world->runtime.SetRootObject(loop);
    // The text row's id, 9001, is the nameLid of the map row loaded next, which links the scene to
    // its displayed name.
    loader->LoadLanguage<GameLanguageTable>(
        TableReader::Read<GameLanguageTable>(R"({"itemList": [{"id": 9001, "data": "晨曦镇"}]})",
                                             "test"),
        &GameLanguageData::id);
    loader->LoadStringConfig<MapTable>(
        TableReader::Read<MapTable>(
            R"({"itemList": [{"id": 1, "scene": "Scene1", "nameLid": 9001, "mapType": 1}]})",
            "test"),
        &MapData::scene, LoaderManager::kInit);
    team = std::make_unique<TeamManager>();
    team->Init();
    // Must equal the scene text of the map row, as the map table is keyed by that field.
    team->nowSceneName = "Scene1";
    MakeMinimap();
  }
  void TearDown() override {
    // Releases the team before the base class takes its part down. After a skipped setup the
    // pointer is still null and reset does nothing.
    team.reset();
    GoldenTest::TearDown();
  }

  // The minimap tile map: a walled stone yard with a pond, on the minimap layer, filmed by both
  // map cameras.
  void MakeMinimap() {
    const int mapLayer = engine::LayerMask::NameToLayer("Map");
    SpriteTileMap* m = testing::MakeSampleTileMap("MinMap", kSide, 1001);
    ASSERT_NE(m, nullptr);
    engine::GameObject* go = m->gameObject();
    const int floor = m->spriteCollection->GetSpriteIdByName("floor_stone");
    const int grass = m->spriteCollection->GetSpriteIdByName("floor_grass");
    const int water = m->spriteCollection->GetSpriteIdByName("water_0");
    const int rock = m->spriteCollection->GetSpriteIdByName("wall_rock");
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) {
        bool edge = x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1;
        bool pond = x >= 5 && x <= 7 && y >= 6 && y <= 8;
        // The pond is tested first, so it wins where the grass pattern meets it: (7, 8) sums to 15
        // but stays water. Elsewhere grass lies where x + y divides by 5, as at (2, 3).
        m->SetTile(x, y, 1, pond ? water : ((x + y) % 5 == 0 ? grass : floor));
        // The wall goes on another layer, so an edge cell keeps its ground tile beneath the rock.
        if (edge) m->SetTile(x, y, 3, rock);
      }
    }
    // Builds once, after all the tiles are set.
    m->ForceBuild();
    minimap = m;
    engine::Vector3 centre = m->GetTilePosition(kSide / 2, kSide / 2);
    auto camera = [&](const char* name, bool on) {
      engine::GameObject* cam = engine::GameObject::Create(name, go->transform());
      cam->transform()->SetPosition({centre.x, centre.y, -10});
      auto* c = cam->AddComponent<engine::Camera>();
      c->SetOrthographic(true);
      c->SetOrthographicSize(2.4f);
      // Limits the camera to the minimap's layer, so objects on other layers stay out of its
      // picture.
      c->SetCullingMask(1u << mapLayer);
      c->SetBackgroundColor({0.05f, 0.05f, 0.08f, 1});
      c->SetEnabled(on);
      return cam;
    };
    camera("MinMapCamera", true)->AddComponent<MinMapCamera>();
    // Created disabled, unlike the minimap's camera, though both stand at the same point over the
    // middle tile (7, 7).
    camera("MaxMapCamera", false)->AddComponent<MaxMapCamera>();
  }

  // Lets the opening animations end, then draws a frame and compares it.
  void Shows(const std::string& golden) {
    world->Steps(60);
    Capture();
    // Guards against an empty frame: even when goldens are being rewritten, a picture with nothing
    // drawn fails the test.
    EXPECT_GT(sdl->trianglesDrawn(), 0);
    Compare(golden);
  }

  // Plain pointers to components that belong to objects of the world. The team is the one member
  // owned here.
  LoaderManager* loader = nullptr;
  SpriteTileMap* minimap = nullptr;
  std::unique_ptr<TeamManager> team;
};

TEST_F(MapWindowGoldenTest, TheMinimapWindowLooksAsItsGolden) {
  ASSERT_NE(UIManager::Instance()->OpenWindow<MinMapWindow>(), nullptr);
  Shows("minmap_window");
}

TEST_F(MapWindowGoldenTest, TheWorldMapWindowLooksAsItsGolden) {
  // Both windows must open before anything is drawn, since a failed opening would leave a frame
  // without the window to compare.
  ASSERT_NE(UIManager::Instance()->OpenWindow<MaxMapWindow>(), nullptr);
  Shows("maxmap_window");
}

}  // namespace
}  // namespace varnos
