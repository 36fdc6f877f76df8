/*
 * Parses the text records for items, equipment, recipes and abilities, and checks which malformed
 * forms are refused. Single records go through the static Parse functions, which return an empty
 * optional on bad input, while the list and attribute messages go through Deserialize, which
 * throws MsgFieldError. Fields are split by commas or asterisks, inner lists by semicolons and
 * whole lists by vertical bars, with "0" standing for an empty list.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/team/MsgAbility.h"
#include "data/team/MsgCombin.h"
#include "data/team/MsgEquip.h"
#include "data/team/MsgItem.h"
#include "net/messages/EquipAttrAck.h"
#include "net/messages/ItemAttrAck.h"
#include "net/messages/LoadEquipAck.h"
#include "net/messages/LoadItemAck.h"
#include "net/messages/MsgExEquip.h"
#include "net/messages/QuickBarReq.h"
#include "net/messages/UseItemReq.h"
#include "tests/features/items/ItemsTestSupport.h"

namespace varnos::testing {
namespace {

using Message::MsgFieldError;

TEST(ItemRecordsTest, ItemRecordsParseOrAreRefusedWhole) {
  struct Case {
    const char* text;
    bool ok;
  };
  // Empty parts are dropped before counting, so ",7,,10,5,1,0,0" still has its six. The id takes
  // more than 32 bits, the row id after it does not: 99999999999 passes as the first and fails as
  // the second.
  const Case cases[] = {
      {"7,10,5,1,0,1", true},           {"7,10,5,1,3;4,0", true},
      {",7,,10,5,1,0,0", true},         {"7,10,5,1,0", false},
      {"7,x,5,1,0,0", false},           {"7,10,5,1,3;y,0", false},
      {"99999999999,10,5,0,0,0", true}, {"7,10,99999999999,0,0,0", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MsgItem::Parse(c.text).has_value(), c.ok) << c.text;
  auto item = MsgItem::Parse("7,10,5,1,3;4,1");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->id, 7);
  EXPECT_EQ(item->place, 1);
  EXPECT_EQ(item->slots, (std::vector<std::int32_t>{3, 4}));
  EXPECT_TRUE(item->haslock);
  // Slots of "0" give no list at all, and only a lock value of 1 locks: 2 reads as unlocked.
  EXPECT_EQ(MsgItem::Parse("7,10,5,1,0,2")->slots, std::nullopt);
  EXPECT_FALSE(MsgItem::Parse("7,10,5,1,0,2")->haslock);
}

TEST(ItemRecordsTest, EquipmentRecordsKeepTheirListsAndSockets) {
  // Twelve parts separated by asterisks: the seventh holds the base properties, the ninth the
  // lock, the tenth the quality and the last two the sockets.
  auto equip = MsgEquip::Parse("9*1*501*0*5*10*1,50;x,2,20*0*1*5*0*1,13,1;2");
  ASSERT_TRUE(equip);
  EXPECT_EQ(equip->partnerID, 501);
  ASSERT_EQ(equip->baseProperty.size(), 2u);
  // A part that is no integer is skipped before the pair is taken.
  EXPECT_EQ(equip->baseProperty[1].configID, 2);
  EXPECT_EQ(equip->baseProperty[1].value, 20);
  EXPECT_TRUE(equip->exProperty.empty());
  EXPECT_TRUE(equip->hasLock);
  EXPECT_EQ(equip->quality, 5);
  // The first socket is "0": the second one comes first in the list.
  ASSERT_EQ(equip->slotProperty.size(), 1u);
  EXPECT_EQ(equip->slotProperty[0].soltColor, 1);
  EXPECT_EQ(equip->slotProperty[0].configID, 13);
  EXPECT_EQ(equip->slotProperty[0].propertys, (std::vector<std::int32_t>{1, 2}));
  // A socket property of 0 means none, so the list stays empty instead of holding a zero.
  EXPECT_TRUE(MsgSoltProperty::Parse("2,0,0")->propertys.empty());

  for (const char* bad : {"9*1*501*0*5*10*1,50*0*1*5*0",       // eleven parts
                          "9*1*501*0*5*10*1*0*1*5*0*0",        // a property without value
                          "9*1*501*0*5*10*0*0*1*x*0*0",        // a quality that is no number
                          "9*1*501*0*5*10*0*0*1*5*0*1,13",     // a socket of two parts
                          "9*1*501*0*5*10*0*0*1*5*0*1,13,y"})  // a socket property no number
    EXPECT_FALSE(MsgEquip::Parse(bad)) << bad;
}

TEST(ItemRecordsTest, RecipeAbilityAndViewedEquipmentRecords) {
  // The doubled comma leaves an empty part that is dropped, so seven values remain, as a recipe
  // needs. Six values are refused below.
  auto recipe = MsgCombin::Parse("3,2,1,4,50,,6,70");
  ASSERT_TRUE(recipe);
  EXPECT_EQ(recipe->up, 1);
  EXPECT_EQ(recipe->useExp, 70);
  EXPECT_FALSE(MsgCombin::Parse("3,2,1,4,50,6"));
  EXPECT_FALSE(MsgCombin::Parse("3,2,1,4,50,6,z"));
  auto ability = MsgAbility::Parse("1234567,30,2");
  ASSERT_TRUE(ability);
  EXPECT_EQ(ability->id, 1234567);
  EXPECT_FALSE(MsgAbility::Parse("1234567,30"));

  MsgExEquip shown("77,1,4");
  EXPECT_EQ(shown.id, 77);
  // The icon name is "item" followed by the third value, the quality.
  EXPECT_EQ(shown.qualityIcon, "item4");
  // Without a loader the row's icon and type stay empty; odd forms leave the record empty.
  EXPECT_TRUE(shown.icon.empty());
  for (const char* empty : {"0", "77,1,4,9", "77,1"})
    EXPECT_TRUE(MsgExEquip(empty).empty()) << empty;
}

TEST(ItemRecordsTest, ListsParseWholeAndAttributeNamesAreExact) {
  Message::LoadItemAck items;
  items.Deserialize("1,10,5,0,0,0|2,10,1,0,0,0");
  EXPECT_EQ(items.info.size(), 2u);
  items.Deserialize("0");
  EXPECT_TRUE(items.info.empty());
  // One bad record fails the line and nothing is stored from it.
  items.Deserialize("1,10,5,0,0,0");
  // The first record is good, yet the second one's "x" refuses the whole line. The earlier list
  // with id 1 survives because the records are stored only after all have parsed.
  EXPECT_THROW(items.Deserialize("3,10,5,0,0,0|4,x,1,0,0,0"), MsgFieldError);
  ASSERT_EQ(items.info.size(), 1u);
  EXPECT_EQ(items.info[0].id, 1);
  Message::LoadEquipAck equips;
  EXPECT_THROW(equips.Deserialize(""), MsgFieldError);

  Message::ItemAttrAck attr;
  attr.Deserialize("5 suo 1");
  EXPECT_EQ(attr.name, ItemAttribute::suo);
  // Names are matched by case: "suo" is an attribute, "Suo" is not.
  EXPECT_THROW(attr.Deserialize("5 Suo 1"), MsgFieldError);
  Message::EquipAttrAck equipAttr;
  equipAttr.Deserialize("5 slot2 1,0,0");
  EXPECT_EQ(equipAttr.name, EquipAttribute::slot2);
  // The value stays plain text here, since its form depends on the attribute named.
  EXPECT_EQ(equipAttr.value, "1,0,0");
  EXPECT_THROW(equipAttr.Deserialize("5 colour 1"), MsgFieldError);

  // Requests take the slot number as the wire has it, counted from 1; the shift from 0 is made by
  // the caller.
  EXPECT_EQ(Message::QuickBarReq(1, 77).Serialize(), "cQuickBar 1 77");
  EXPECT_EQ(Message::UseItemReq("0,7,1").Serialize(), "cUseItem 0,7,1");
}

}  // namespace
}  // namespace varnos::testing
