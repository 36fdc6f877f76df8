#pragma once

#include <cstddef>

#include "data/tables/AbilityRows.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/CommerceRows.h"
#include "data/tables/GameParamData.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MapRows.h"
#include "data/tables/QuestRows.h"
#include "data/tables/RewardRows.h"
#include "data/tables/TextRows.h"
#include "data/tables/TownRows.h"

namespace varnos {

// A list of table classes, walked at compile time:
//   ForEachTable(ConfigBundleTables{}, [&]<class Table>() { ... Table::kTableName ... });
template <class... Tables>
struct TableList {
  static constexpr std::size_t size = sizeof...(Tables);
};

template <class... Tables, class Visitor>
void ForEachTable(TableList<Tables...>, Visitor&& visit) {
  (visit.template operator()<Tables>(), ...);
}

// Rows that parse packed columns or set run-time copies once they are filed.
template <class Row>
concept RowWithInit = requires(Row& row) {
  row.Init();
};

// The tables of the configuration bundle "config/configpackage", in the order they are read.
// MapTable is keyed by MapData::scene and PropertyNameTable by PropertyNameData::property; all
// others by their row's id.
using ConfigBundleTables = TableList<
    PropertyTable, GameEventTable, ModelTable, MobTable, PartnerTable, PartnerLevelTable,
    PartnerAwakeTable, DialogTable, DialogChoiceTable, GameDialogTable, StoryTable, NpcTable,
    TalkBurstTable, PortalTable, RewardTable, RewardItemTable, BagItemTable, AbilityTable,
    AbilityRankTable, SpecPropertyTable, EquipSuitTable, EquipExPropertyTable, SlotPropertyTable,
    GameParamTable, BuffTable, ShopTable, ShopItemTable, SellTable, SellItemTable, MailTable,
    SignTable, LiveSkillTable, LiveSkillLevelTable, CombinTable, CombinGroupTable, CombinLevelTable,
    CombinUpTable, CombinUseProficiencyTable, CombinMakeProficiencyTable, EndlessTable,
    DreamlandTable, ResourcesTable, AchievementTable, AchievementTypeTable, HandbookTable,
    MapGroupTable, TitleTable, GloryWarTable, GloryWarPointTable, HeadIconTable, MapTileAreaTable,
    MapTileAreaConditionTable, GuideGroupTable, GuideTable, RechargeAwardTable, ChallengeTable,
    HangUpTable, ScienceTable, HangUpRangeTable, MercenaryTable, SummonTable, FireWallTable,
    FlamethrowerTable, BraveTaskTable, NewbieTaskTable, TaskTable, MaskWordTable, PurchaseTable,
    MapTable, PropertyNameTable, TreeTable, TreeLevelTable>;
static_assert(ConfigBundleTables::size == 72);

// The tables of a language pack (and of the built-in texts, which lack LoadingTipsTable).
using LanguagePackTables = TableList<GameLanguageTable, GameNoticeTable, LoadingTipsTable>;

// Read from the first tile-map group bundle, keyed by TileMapGroupData::id (a text).
using TileMapGroupTables = TableList<TileMapGroupTable>;

// Tables that nothing loads, so that no lookup finds their rows.
using UnloadedTables =
    TableList<ClimbingTowerTable, DaySignAwardTable, EquipConditionTable, EquipSpecDropTable,
              GameSettingTable, LevelAwardTable, LevelRelationTable, MallItemTable, NewGiftTable,
              PartnerFriendsTable, PartnerQualityTable, PlayerTable, SkillPropertyTable,
              SkillTable>;
static_assert(UnloadedTables::size == 14);

}  // namespace varnos
