#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/text/LanguageManager.h"
#include "data/GameDataManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/GameParamData.h"
#include "data/tables/ItemRows.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "tests/data/TeamTestSupport.h"
#include "tests/features/items/ItemGoldenFixture.h"
#include "tests/ui/windows/GoldenWindowsTest.h"

namespace varnos::testing {

// A feature window drawn by the SDL back end over rows, texts and a registered team state the
// test sets up itself; requests go nowhere.
class FeatureGoldenFixture : public GoldenWindowsTest {
 protected:
  // Item rows drawn with the sample item atlas.
  static BagItemData Item(std::int32_t id, const char* icon, std::int32_t quality) {
    BagItemData row;
    row.id = id;
    row.icon = icon;
    row.quality = quality;
    row.itemType = static_cast<std::int32_t>(ItemSubType::Mat);
    return row;
  }

  void SetUp() override {
    GoldenWindowsTest::SetUp();
    if (IsSkipped()) return;
    GameParamData::Instance = std::make_shared<GameParamData>();
    GameUtils::Init();
    GameDataManager::NewManager()->InitGameData();
    MsgManager::Instance().InitMsg();
  }

  TeamManager& Team() { return *TeamManager::Instance(); }
};

}  // namespace varnos::testing
