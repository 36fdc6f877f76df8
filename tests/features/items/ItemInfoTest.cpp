/*
 * Checks the item models built from table rows and server records: which class a factory returns,
 * and the costs, texts, property sums and break events the finished objects report. A typical test
 * builds an item, sets the state it depends on, such as the map, a learned recipe or a technology
 * bonus, and reads a computed value. That state is looked up when asked for, so one object can
 * give different answers as it changes. The last tests cover coloured item names and the escaping
 * of markup in names that come from data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventListener.h"
#include "data/tables/QuestRows.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/PropertyIconInfo.h"
#include "platform/ui/TextLayout.h"
#include "tests/features/items/ItemsTestSupport.h"

namespace varnos::testing {
namespace {

class ItemInfoTest : public ItemsTest {
 protected:
  // Returns null for a record that does not parse or whose row is no equipment. The check is an
  // EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
  std::shared_ptr<EquipItemInfo> Piece(const std::string& record) {
    auto msg = MsgEquip::Parse(record);
    EXPECT_TRUE(msg) << record;
    return msg ? EquipItemInfo::NewEquipItemInfo(*msg) : nullptr;
  }
  void Learn(std::int32_t up) { team->OpenCombin(MsgCombin{1, 1, up, 0, 0, 0, 0}, true); }
};

TEST_F(ItemInfoTest, FactoriesBuildByKindAndLogMissingRows) {
  EXPECT_NE(std::dynamic_pointer_cast<EquipItemInfo>(ItemInfo::NewItemInfo(kSword)), nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<EquipItemInfo>(ItemInfo::NewItemInfo(kMat)), nullptr);
  EXPECT_EQ(ItemInfo::NewItemInfo(404), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the itemid = 404"), 1u);
  // The fields in order are id 7, row 10, count 4, place 1 (the warehouse), slot properties 3 and
  // 5, and the lock flag.
  auto bagItem = ItemInfo::NewItemInfo(*MsgItem::Parse("7,10,4,1,3;5,1"));
  EXPECT_EQ(bagItem->count(), 4);
  EXPECT_EQ(bagItem->bagPlace(), BagPlace::warehouse);
  EXPECT_EQ(bagItem->slotProperty, (std::vector<std::int32_t>{3, 5}));
  EXPECT_TRUE(bagItem->hasLock);
  // A record of a row that is no equipment gives no piece.
  EXPECT_EQ(Piece(EquipRecord(8, kMat, 0)), nullptr);
  // The logged id is the row's, 10, not the piece's, 8.
  EXPECT_EQ(log.Count(engine::LogType::Error, "can not NewEquipItemInfo id = 10"), 1u);
}

TEST_F(ItemInfoTest, ManaCostByMapAndRecipeStage) {
  auto bomb = ItemInfo::NewItemInfo(kBomb);
  struct Case {
    const char* name;
    MapType map;
    std::int32_t up;  // 0: recipe not learned
    std::int32_t usedHere;
    std::int32_t cost;
  };
  // The first row gives 2 * 5 + 1 = 11 even at stage 3, so the recipe's discount has no effect on
  // endless maps. On a normal map two earlier uses add nothing, and stage 3 takes 3 off the base
  // of 10.
  const Case cases[] = {
      // Endless maps: uses here times the added cost, plus 1, whatever the base cost.
      {"endless, used twice", MapType::endless, 3, 2, 11},
      {"endless, first use", MapType::endless, 0, 0, 1},
      {"normal, stage 2 keeps the cost", MapType::normal, 2, 2, 10},
      {"normal, stage 3 lowers it", MapType::normal, 3, 0, 7},
      {"town, recipe not learned", MapType::town, 0, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh team forgets the recipe learned by the case before. Without it the last case would
    // still see stage 3 and cost 7.
    NewTeam();
    SetMap(c.map);
    if (c.up > 0) Learn(c.up);
    mapCounts.counts[kBomb] = c.usedHere;
    EXPECT_EQ(bomb->realCostMp(), c.cost);
  }
}

TEST_F(ItemInfoTest, DescriptionsOfCraftedTechnologyAndBrokenItems) {
  Learn(3);
  // Learn opens the recipe at level 1. Raising it here shows that the text follows the current
  // level, while stage 3 supplies the two numbered lines.
  team->GetCombinInfo(1)->level = 2;
  EXPECT_EQ(ItemInfo::NewItemInfo(kBomb)->des(), "Deals 60 in 3.\n1.Throws 1 more\n2.Costs 3 less");
  BagItemData vp = Item(ItemInfo::kVpItemId, ItemSubType::VpPool, 1, "icon_vp");
  vp.itemValue = 30;
  AddItems({vp});
  texts.texts[vp.desLid] = "Adds [ff0000]30[-] vitality";
  // The bonus lifts the value from 30 to 35, and the description swaps the number inside its text
  // while keeping the colour tags.
  technology.bonus[13] = 5;
  auto vpItem = ItemInfo::NewItemInfo(ItemInfo::kVpItemId);
  EXPECT_EQ(vpItem->itemValue(), 35);
  EXPECT_EQ(vpItem->des(), "Adds [ff0000]35[-] vitality");
  auto broken = Piece(EquipRecord(9, kSword, 0, 1, "0", "0", "0", "0", "0", 0));
  EXPECT_EQ(broken->des(), "A plain sword.\nBroken");
}

TEST_F(ItemInfoTest, PropertySumsCountSocketsAndTheCombatValue) {
  // Attack is listed twice and adds up, 20 + 5 = 25. The socket's properties 1 and 2 give 100 HP
  // and 1500 dodge. The combat value is then 150 * 1 + 25 * 2 = 200.
  auto piece = Piece(EquipRecord(9, kGoldSword, 0, 5, "1,50;2,20;2,5", "3,4", "1,13,1;2", "0"));
  EXPECT_EQ(piece->baseProperty.GetAttributeValue(PropertyType::PhysicalAttack), 25);
  EXPECT_EQ(piece->GetProperty(PropertyType::MaxHp), 150);  // 50 base + 100 from the socket
  EXPECT_EQ(piece->GetProperty(PropertyType::Dodge), 1500);
  EXPECT_EQ(piece->GetProperty(PropertyType::PhysicalDefense), 4);
  // HP weighs 1, attack 2 (per 10000).
  EXPECT_EQ(piece->combatValue, 150 + 50);
  // This list is separate from the record's own lines: it answers 2 where those sum to 25.
  EXPECT_EQ(piece->BasePropertyList().GetAttributeValue(
                static_cast<std::int32_t>(PropertyType::PhysicalAttack)),
            2);
  EXPECT_EQ(piece->quality(), 5);
  EXPECT_EQ(piece->qualityIcon(), "item5");
  EXPECT_TRUE(piece->hasFuwen());

  auto bare = Piece(EquipRecord(10, kSword, 0));
  EXPECT_EQ(bare->nowSlotNum(), 0);
  EXPECT_FALSE(bare->hasFuwen());
  // Writing socket index 1 on a piece without sockets grows the list to two and leaves index 0
  // unset.
  bare->UpdateSoltProperty(1, *MsgSoltProperty::Parse("2,0,2"));
  ASSERT_EQ(bare->nowSlotNum(), 2);
  EXPECT_FALSE((*bare->slotList)[0].has_value());
  // A socket's properties count whatever its rune.
  EXPECT_EQ(bare->GetProperty(PropertyType::Dodge), 1500);
  EXPECT_FALSE(bare->hasFuwen());
}

TEST_F(ItemInfoTest, DurabilityBreaksAndRepairsOnce) {
  auto piece = Piece(EquipRecord(9, kSword, 0, 1, "1,50", "0", "0", "0", "0", 5));
  int events = 0;
  EventListener listener;
  listener.RegisterEvent(GeneratorType::EquipBreak, On([&](const EventArgs* a) {
                           auto* e =
                               dynamic_cast<const EventArgs2<PartnerInfo*, EquipItemInfo*>*>(a);
                           ASSERT_NE(e, nullptr);
                           EXPECT_EQ(e->param2, piece.get());
                           ++events;
                         }));
  // Starting from 5, the event fires only when the piece crosses between broken and usable.
  // Reaching 0 fires it, a second 0 and -2 do not, 3 fires it again for the repair, and 4 changes
  // nothing.
  for (auto [value, total] : {std::pair{0, 1}, {0, 1}, {-2, 1}, {3, 2}, {4, 2}}) {
    piece->set_durable(value);
    EXPECT_EQ(events, total) << value;
  }
  // Each missing point costs 2, so 4 of 10 gives 12.
  EXPECT_EQ(piece->needRepairCost(), 2 * (10 - 4));
}

TEST_F(ItemInfoTest, ColouredNamesShowCountsAboveOneAndEveryPropertyCount) {
  texts.texts[1000 + kMat] = "Iron";
  auto iron = ItemInfo::NewItemInfo(kMat);
  EXPECT_EQ(GameUtils::GetItemDes(*iron, 1), "[ffffff]Iron[-]");
  EXPECT_EQ(GameUtils::GetItemDes(*iron, 2), "[ffffff]Iron[-]x2");
  const std::string gold = GameUtils::GetItemDes(PropertyIconInfo(PropertyName::gold, 1), 1);
  // Only the ending is compared, since the rest depends on the property's name and colour.
  EXPECT_EQ(gold.substr(gold.size() - 2), "x1");
}

TEST_F(ItemInfoTest, NamesFromOutsideCannotCarryMarkup) {
  // Brackets that form no label symbol are left as they are.
  EXPECT_EQ(GameUtils::EscapeMarkup("Plain [name]"), "Plain [name]");
  const std::string escaped = GameUtils::EscapeMarkup("[ff0000]Red[-] sword");
  // Stripping symbols changes nothing, which proves the label finds none left in the escaped text.
  EXPECT_EQ(engine::TextLayout::StripSymbols(escaped), escaped);
  EXPECT_EQ(escaped, "[\u200Bff0000]Red[\u200B-] sword");
  texts.texts[1000 + kMat] = "[00ff00]Iron";
  // The tags added around the name still work; only the bracket inside the name is broken up by a
  // zero-width space.
  EXPECT_EQ(GameUtils::GetItemDes(*ItemInfo::NewItemInfo(kMat), 1),
            "[ffffff][\u200B00ff00]Iron[-]");
  // Partner and title names from the packs come ready for a label too.
  ModelData model;
  model.id = 1;
  model.nameLid = 950;
  Load<ModelTable>({model});
  TitleData title;
  title.id = 4;
  title.nameLid = 951;
  Load<TitleTable>({title});
  // Unescaped, this "[-]" would end a colour opened by the text around the name.
  texts.texts[950] = "[-]Ayla";
  texts.texts[951] = "[ff00ff]Hero";
  EXPECT_EQ(GameUtils::GetPartnerName(1), "[\u200B-]Ayla");
  team->AddTitle(4, true);
  team->set_titleID(4);
  EXPECT_EQ(team->titleName(), "[\u200Bff00ff]Hero");
}

}  // namespace
}  // namespace varnos::testing
