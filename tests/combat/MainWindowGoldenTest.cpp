// The main play screen drawn by the SDL back end over a small stone map of the sample tiles,
// with the lead partner's cell, compared with its golden (VARNOS_UPDATE_GOLDENS=1 rewrites it).
// Skipped where no display can be had.
#include <memory>

#include "combat/MainWindow.h"
#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/TableReader.h"
#include "data/team/MsgPartner.h"
#include "data/team/TeamManager.h"
#include "platform/base/LayerMask.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "tests/platform/sdl/GoldenImage.h"
#include "tests/world/tilemap/SampleTileMap.h"
#include "ui/window/UIManager.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {
namespace {

// Advances the timers and then the curves once a frame from the loop object. Without it, anything
// in the window that waits on a timer or moves along a curve would stand still through the frames
// before the capture.
class MainGoldenDriver : public engine::Component {
  ENGINE_COMPONENT(MainGoldenDriver, engine::Component)
 protected:
  void Update() override {
    TimerManager::Tick();
    Curve::Tick();
  }
};

class MainWindowGoldenTest : public engine::testing::GoldenTest {
 protected:
  static constexpr int kSide = 16;

  void SetUp() override {
    GoldenTest::SetUp();
    // A skip raised in the base SetUp returns only from that function, so it has to be checked
    // here before the world is used.
    if (IsSkipped()) return;
    engine::GameObject* loop = engine::GameObject::Create("Loop");
    loop->AddComponent<MainGoldenDriver>();
    loader = loop->AddComponent<LoaderManager>();
    world->runtime.SetRootObject(loop);
    // The rows form a chain: the lead's configID 1 finds the partner row, whose modelID 1 finds
    // this model and its icon.
    loader->LoadIntConfig<ModelTable>(
        TableReader::Read<ModelTable>(
            R"({"itemList": [{"id": 1, "modelType": "model3D", "icon": "iconbk"}]})", "test"),
        &ModelData::id, LoaderManager::kInit);
    loader->LoadIntConfig<PartnerTable>(
        TableReader::Read<PartnerTable>(R"({"itemList": [{"id": 1, "modelID": 1}]})", "test"),
        &PartnerData::id, LoaderManager::kInit);
    team = std::make_unique<TeamManager>();
    team->Init();
    MsgPartner lead;
    lead.id = 1001;
    lead.configID = 1;
    lead.formation = 1;
    team->AddPartner(lead);
    // Takes 1, the partner's configID, and not the record id 1001.
    team->SetPartnerID(1);
    team->UpdateFormation();
    // Stays last: a failed assertion inside it leaves only MakeMap, and nothing after it may rely
    // on the map.
    MakeMap();
  }
  // The team goes before the base class takes down the world it was made in. After a skip it is
  // null, and reset does nothing.
  void TearDown() override {
    team.reset();
    GoldenTest::TearDown();
  }

  // A stone yard of the sample tiles with a rock border, filmed from above.
  void MakeMap() {
    const int mapLayer = engine::LayerMask::NameToLayer("Map");
    SpriteTileMap* m = testing::MakeSampleTileMap("TileMap", kSide, 2001);
    ASSERT_NE(m, nullptr);
    engine::GameObject* go = m->gameObject();
    const int floor = m->spriteCollection->GetSpriteIdByName("floor_stone");
    const int grass = m->spriteCollection->GetSpriteIdByName("floor_grass");
    const int rock = m->spriteCollection->GetSpriteIdByName("wall_rock");
    for (int x = 0; x < kSide; ++x)
      for (int y = 0; y < kSide; ++y) {
        // Grass is scattered by arithmetic and not by chance, so each run draws the same picture.
        // For example, x = 1, y = 4 gives 7 and is grass, while x = 1, y = 5 gives 8 and is stone.
        m->SetTile(x, y, 1, (x * 3 + y) % 7 == 0 ? grass : floor);
        if (x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1) m->SetTile(x, y, 3, rock);
      }
    m->ForceBuild();
    engine::Vector3 centre = m->GetTilePosition(kSide / 2, kSide / 2);
    engine::GameObject* cam = engine::GameObject::Create("MapCamera", go->transform());
    cam->transform()->SetPosition({centre.x, centre.y, -10});
    auto* c = cam->AddComponent<engine::Camera>();
    c->SetOrthographic(true);
    c->SetOrthographicSize(3.2f);
    // One bit only, so this camera draws the Map layer and leaves out the window's own objects.
    c->SetCullingMask(1u << mapLayer);
    c->SetBackgroundColor({0.05f, 0.05f, 0.08f, 1});
  }

  LoaderManager* loader = nullptr;
  std::unique_ptr<TeamManager> team;
};

TEST_F(MainWindowGoldenTest, TheMainPlayScreenLooksAsItsGolden) {
  ASSERT_NE(UIManager::Instance()->OpenWindow<MainWindow>(), nullptr);
  // The window gets 60 frames to finish opening before the picture is taken.
  world->Steps(60);
  Capture();
  // A frame in which nothing was drawn fails here, even in a run that rewrites the golden.
  EXPECT_GT(sdl->trianglesDrawn(), 0);
  Compare("main_window");
  UIManager::Instance()->DestoryWnds();
}

}  // namespace
}  // namespace varnos
