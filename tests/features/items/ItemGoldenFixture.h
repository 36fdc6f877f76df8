#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/assets/LoaderManager.h"
#include "data/tables/ConfigTables.h"
#include "tests/features/items/ItemsTestSupport.h"
#include "tests/ui/windows/GoldenWindowsTest.h"

namespace varnos::testing {

// The item fixture's rows, texts, team (Ayla) and bag behind a window drawn by the SDL back end,
// for the golden tests of windows over items.
class ItemGoldenFixture : public GoldenWindowsTest, public ItemIds {
 protected:
  using TableLoad = RowLoader;

  void SetUp() override {
    GoldenWindowsTest::SetUp();
    if (IsSkipped()) return;
    TableLoad load{loader};
    LoadItemRows(load, texts.texts, itemRows);
    GameUtils::Init();
    ItemsFeature::Install();
    MsgManager::Instance().InitMsg();
    team = std::make_unique<TeamManager>();
    team->Init();
    MsgPartner ayla;
    ayla.id = kAyla;
    ayla.configID = 1;
    ayla.formation = 1;
    team->AddPartner(ayla);
    bag = std::make_unique<BagManager>();
    bag->Init();
  }
  void TearDown() override {
    bag.reset();
    team.reset();
    GoldenTest::TearDown();
  }

  std::vector<BagItemData> itemRows;
  std::unique_ptr<TeamManager> team;
  std::unique_ptr<BagManager> bag;
};

}  // namespace varnos::testing
