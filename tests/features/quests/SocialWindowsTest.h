#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/tables/MapRows.h"
#include "tests/features/items/ItemWindowsTestSupport.h"

namespace varnos::testing {

// The item windows' world of the quests' and commerce windows' tests: windows opened by name,
// and the town rows "Scene1" to "Scene3" (towns 1 to 3, named by texts 301 to 303) beside a
// dungeon.
class SocialWindowsTest : public ItemWindowsTest {
 protected:
  SocialWindowsTest() {
    std::vector<MapData> maps;
    for (auto [id, scene, number] : {std::tuple{1, "Scene1", 1}, std::tuple{2, "Scene2", 2},
                                     std::tuple{3, "Scene3", 3}, std::tuple{9, "Dungeon", 0}}) {
      MapData m;
      m.id = id;
      m.scene = scene;
      m.Number = number;
      m.nameLid = 300 + id;
      maps.push_back(m);
    }
    Load<MapTable>(maps);
    texts.texts[301] = "Dawn";
    texts.texts[302] = "Dusk";
    texts.texts[303] = "Moor";
  }

  template <class W>
  W* OpenNamed(const char* name, std::optional<MyWindow::ParamList> list = std::nullopt) {
    auto* w = dynamic_cast<W*>(ui()->OpenWindowByName(name, std::move(list), false));
    EXPECT_NE(w, nullptr) << name;
    world.Step();
    return w;
  }
};

}  // namespace varnos::testing
