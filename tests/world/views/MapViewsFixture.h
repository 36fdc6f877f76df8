#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/MapRows.h"
#include "data/tables/TextRows.h"
#include "data/team/TeamManager.h"
#include "tests/world/kinds/KindsFixture.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {

// The kinds' fixture map under the window manager of the packed UI templates, with a live team
// and the map rows and texts the map views read: "Scene1" to "Scene3" (a normal town each, the
// second without its row), an endless and a dreamland map.
class MapViewsFixture : public KindsFixture {
 public:
  MapViewsFixture() {
    team = std::make_unique<TeamManager>();
    team->Init();
    std::vector<MapData> maps;
    auto add = [&maps](std::int32_t id, const char* scene, std::int32_t type, std::int32_t name) {
      MapData m;
      m.id = id;
      m.scene = scene;
      m.mapType = type;
      m.nameLid = name;
      m.mapLevel = id;
      maps.push_back(m);
    };
    add(1, "Scene1", 1, 9001);
    add(3, "Scene3", 1, 9003);
    add(40, "Endless1", 4, 9004);
    add(50, "Dream1", 5, 9005);
    add(60, "Dungeon1", 0, 9006);
    auto table = std::make_shared<MapTable>();
    table->itemList = std::move(maps);
    rows->loader->LoadStringConfig<MapTable>(table, &MapData::scene, LoaderManager::kInit);
    rows->AddTexts({Text(9001, "Town One"), Text(9003, "Town Three"), Text(9004, "Endless"),
                    Text(9005, "Dreamland"), Text(9006, "Cave level {maplevel}"),
                    Text(144, "Floor "), Text(265, "Score {0}"), Text(266, "Round {0}"),
                    Text(16, "Not reached")});
  }
  static GameLanguageData Text(std::int32_t id, const char* text) {
    GameLanguageData row;
    row.id = id;
    row.data = text;
    return row;
  }
  UIManager* ui() { return UIManager::Instance(); }
  void Enter(const char* scene) { team->nowSceneName = scene; }
  // Lets opening animations end.
  void Settle() { Step(60); }

  std::unique_ptr<TeamManager> team;
};

}  // namespace varnos::testing
