/*
 * Feeds server lines to the bag manager and checks both the state it keeps and the callbacks it
 * fires. Dispatch hands a line to the bag, whose callbacks a recorder turns into short texts, so
 * one comparison covers which events fired, with what values and in what order. Equipment tests
 * also follow the piece to its wearer, through the worn slot, the partner's HP and the equip
 * update event. Most tests run a table of steps in which each line acts on the state left by the
 * line before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventListener.h"
#include "features/items/BagManager.h"
#include "features/items/EquipSuitCtrl.h"
#include "tests/features/items/ItemsTestSupport.h"

namespace varnos::testing {
namespace {

// The bag's callbacks as text, in the order they fire.
class BagRecorder {
 public:
  // The subscriptions capture this recorder's address, so it must stay where it is for as long as
  // the bag can fire.
  explicit BagRecorder(BagManager& bag) {
    bag.actionItemChange.Add([this](const std::shared_ptr<ItemInfo>& item, std::int32_t change) {
      events.push_back("item " + std::to_string(item->id) + " " + std::to_string(change));
    });
    bag.actionQuickItemChange.Add([this](std::int32_t slot, const std::shared_ptr<ItemInfo>& item) {
      // A slot event names the item's row, not its id: item 100 of row 11 in slot 1 reads "slot 1
      // 11". An emptied slot reads "none".
      events.push_back("slot " + std::to_string(slot) + " " +
                       (item ? std::to_string(item->configId()) : std::string("none")));
    });
    bag.actionEquipAttributeChange.Add(
        [this](const std::shared_ptr<EquipItemInfo>& piece, EquipAttribute attribute) {
          events.push_back("equip " + std::to_string(piece->id) + " " +
                           std::string(engine::EnumName(attribute)));
        });
    bag.actionItemAttributeChange.Add(
        [this](const std::shared_ptr<ItemInfo>& item, ItemAttribute attribute) {
          events.push_back("attr " + std::to_string(item->id) + " " +
                           std::string(engine::EnumName(attribute)));
        });
  }
  // Taking the events also empties the list, so each check sees only what fired since the last
  // one.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
};

class BagManagerTest : public ItemsTest {
 protected:
  // The base class is built before the members, so the bag exists when the recorder subscribes to
  // it.
  BagManagerTest() : record(*bag) {
    listener.RegisterEvent(GeneratorType::EquipUpdate, On([this](const EventArgs* a) {
                             // The cast fails unless the event carries exactly a partner and a sub
                             // type, so it also checks the event's argument types.
                             auto* e =
                                 dynamic_cast<const EventArgs2<PartnerInfo*, ItemSubType>*>(a);
                             ASSERT_NE(e, nullptr);
                             equipUpdates.push_back(e->param1->id);
                           }));
  }
  using Events = std::vector<std::string>;
  // Gives 0 for an empty slot. The partner itself must exist, since it is used without a check.
  std::int64_t Worn(std::int64_t partner, ItemSubType slot = ItemSubType::Weapon) {
    auto piece = Partner(partner)->GetEquip(slot);
    return piece ? piece->id : 0;
  }
  static std::vector<std::int64_t> Ids(const std::vector<std::shared_ptr<ItemInfo>>& list) {
    std::vector<std::int64_t> ids;
    for (const auto& item : list) ids.push_back(item->id);
    return ids;
  }

  BagRecorder record;
  EventListener listener;
  std::vector<std::int64_t> equipUpdates;
};

TEST_F(BagManagerTest, ItemLinesKeepTheMapAndReportCountChanges) {
  struct Step {
    std::string line;
    Events events;
    std::int32_t held;  // the count in the bag afterwards, -1 when not held
  };
  // The number in an item event is the new count less the old one. For item 100 a count of 5 set
  // to 7 gives 2, and 7 set to 0 gives -7 and drops the item. A change of place alone gives 0,
  // while suo fires an attribute event instead.
  const std::vector<Step> steps = {
      {"sLoadItem 0", {}, -1},
      {"sLoadItem " + ItemRecord(100, kMat, 5) + "|" + ItemRecord(101, kMat, 2, 1),
       {"item 100 5", "item 101 2"},
       5},
      {"sItem " + ItemRecord(100, kMat, 7), {"item 100 2"}, 7},
      {"sItemAttr 100 place 1", {"item 100 0"}, 7},
      {"sItemAttr 100 suo 1", {"attr 100 suo"}, 7},
      {"sItemAttr 404 num 3", {}, 7},
      {"sItemAttr 100 num 0", {"item 100 -7"}, -1},
      // A new record whose count is 0 is made and dropped again, and still reported.
      {"sItem " + ItemRecord(102, kMat, 0), {"item 102 0"}, -1},
      // A row that does not exist leaves nothing behind.
      {"sItem " + ItemRecord(103, 404, 3), {}, -1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.line);
    Dispatch(s.line);
    EXPECT_EQ(record.Take(), s.events);
    // An assertion, so that the count below is never read through an item that is not there.
    ASSERT_EQ(bag->HasItem(100), s.held >= 0);
    if (s.held >= 0) {
      EXPECT_EQ(bag->GetItemInfo(100)->count(), s.held);
    }
  }
  EXPECT_FALSE(bag->HasItem(100));
  EXPECT_FALSE(bag->HasItem(102));
  // Item 101 was loaded into place 1, the warehouse, and no step touched it.
  EXPECT_EQ(bag->GetItemCount(kMat, BagPlace::warehouse), 2);
  // One malformed record refuses the whole list, logged with the line.
  Dispatch("sLoadItem " + ItemRecord(110, kMat, 1) + "|110,10,x,0,0,0");
  Dispatch("sLoadEquip " + EquipRecord(111, kSword, 0) + "|111*1*0");
  EXPECT_FALSE(bag->HasItem(110));
  EXPECT_EQ(bag->FindEquip(111), nullptr);
  EXPECT_TRUE(record.Take().empty());
  // One error for each of the two refused lists.
  EXPECT_EQ(log.Count(engine::LogType::Error, "is not a list of"), 2u);
}

TEST_F(BagManagerTest, CountsByRowPlaceAndPredicate) {
  Dispatch("sLoadItem " + ItemRecord(1, kMat, 5) + "|" + ItemRecord(2, kMat, 4) + "|" +
           ItemRecord(3, kMat, 9, 1) + "|" + ItemRecord(4, kBomb, 2) + "|" +
           ItemRecord(5, kBlood, 1, 2));
  // Stacks of the same row are added up within one place: 5 + 4 here, while the 9 in the warehouse
  // is a single stack.
  EXPECT_EQ(bag->GetItemCount(kMat, BagPlace::bag), 9);
  EXPECT_EQ(bag->GetItemCount(kMat, BagPlace::warehouse), 9);
  EXPECT_EQ(bag->GetItemCount(kBomb, BagPlace::warehouse), 0);
  // Without a place the count runs over all of them: 2 bombs in the bag and 1 of kBlood in place
  // 2. The list below is limited to the bag, so only item 4 remains.
  EXPECT_EQ(bag->GetItemCount([](const ItemInfo& i) { return i.isSceneItem(); }), 3);
  EXPECT_EQ(Ids(bag->GetItemList([](const ItemInfo& i) { return i.isSceneItem(); }, BagPlace::bag)),
            (std::vector<std::int64_t>{4}));
  // The task counts read the bag through its seam.
  EXPECT_EQ(IBagCounts::BagCount(kMat), 9);
}

TEST_F(BagManagerTest, BagAndEquipmentOrders) {
  Dispatch("sLoadItem " + ItemRecord(1, kMat, 1) + "|" + ItemRecord(2, kBomb, 1));
  // Piece 14 is worn by Ayla, so it must be missing from all three lists below.
  Dispatch("sLoadEquip " + EquipRecord(10, kGoldSword, 0, 5) + "|" + EquipRecord(11, kSword, 0, 1) +
           "|" + EquipRecord(12, kRing, 0, 3) + "|" + EquipRecord(13, kStaff, 0, 2) + "|" +
           EquipRecord(14, kSword, kAyla, 1));
  // Sub type, then quality up (White before Orange), then row id down.
  EXPECT_EQ(Ids(bag->GetAllItem(BagPlace::bag, true)),
            (std::vector<std::int64_t>{11, 13, 10, 12, 1, 2}));
  auto ids = [](const std::vector<std::shared_ptr<EquipItemInfo>>& list) {
    std::vector<std::int64_t> out;
    for (const auto& p : list) out.push_back(p->id);
    return out;
  };
  // Quality down in the equipment order; the worn piece is left out.
  EXPECT_EQ(ids(bag->GetEquipList(ItemSubType::None, nullptr)),
            (std::vector<std::int64_t>{10, 13, 11, 12}));
  // A swordsman is offered no staff.
  EXPECT_EQ(ids(bag->GetEquipList(ItemSubType::Weapon, Partner(kAyla).get())),
            (std::vector<std::int64_t>{10, 11}));
  EXPECT_EQ(bag->GetRepairEquipCost(), 0);
  // Only lost durability costs anything: the repair is free until this line wears down piece 11.
  Dispatch("sEquipAttr 11 durable 4");
  EXPECT_EQ(bag->GetRepairEquipCost(), 2 * 6);
}

TEST_F(BagManagerTest, FusionPartnersShareRowQualityAndBaseLineCounts) {
  // Lines are compared by how often each property occurs, whatever their values or order. Piece 6
  // matches piece 1 although its two lines are swapped, and piece 3 does not, because it has
  // property 1 twice and property 2 not at all.
  Dispatch("sLoadEquip " + EquipRecord(1, kSword, 0, 2, "1,50;2,20") + "|" +
           EquipRecord(2, kSword, 0, 2, "1,90;2,1") + "|" +       // same lines, other values
           EquipRecord(3, kSword, 0, 2, "1,50;1,20") + "|" +      // HP twice
           EquipRecord(4, kSword, 0, 3, "1,50;2,20") + "|" +      // another quality
           EquipRecord(5, kGoldSword, 0, 2, "1,50;2,20") + "|" +  // another row
           EquipRecord(6, kSword, kBorin, 2, "2,5;1,5"));         // worn: not looked at
  auto piece = bag->FindEquip(1);
  std::vector<std::int64_t> ids;
  for (const auto& p : bag->GetEquipList(piece.get(), ItemQualityType::Green)) ids.push_back(p->id);
  // The piece asked about is not offered as its own partner, while piece 6 is offered although it
  // is worn.
  EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 6}));
  EXPECT_TRUE(bag->GetEquipList(piece.get(), ItemQualityType::Blue).empty());
  EXPECT_TRUE(bag->GetEquipList(nullptr, ItemQualityType::Green).empty());
}

TEST_F(BagManagerTest, EquipmentIsPutOnItsWearerAndKnownRecordsAreIgnored) {
  // Read before any equipment arrives, as the base for the bonus of 50.
  const std::int32_t bareHp = Partner(kAyla)->maxHp();
  Dispatch("sLoadEquip " + EquipRecord(20, kSword, kAyla, 1, "1,50") + "|" +
           EquipRecord(21, kRing, 0));
  // Only the loose ring counts as a new item in the bag. The worn sword goes to Ayla and shows up
  // as an equip update instead.
  EXPECT_EQ(record.Take(), (Events{"item 21 1"}));
  EXPECT_EQ(Worn(kAyla), 20);
  EXPECT_EQ(bag->FindEquip(20)->partnerInfo(), Partner(kAyla));
  EXPECT_EQ(equipUpdates, (std::vector<std::int64_t>{kAyla}));
  EXPECT_EQ(Partner(kAyla)->maxHp(), bareHp + 50);
  // The id is already known, so nothing of the record is taken over: neither Borin as the wearer
  // nor the 900 HP.
  Dispatch("sEquip " + EquipRecord(20, kSword, kBorin, 1, "1,900"));
  EXPECT_TRUE(record.Take().empty());
  EXPECT_EQ(Worn(kBorin), 0);
  EXPECT_EQ(bag->FindEquip(20)->GetProperty(PropertyType::MaxHp), 50);
}

TEST_F(BagManagerTest, AWearerChangeTakesThePieceOffTheOldWearer) {
  const std::int32_t bareHp = Partner(kAyla)->maxHp();
  Dispatch("sEquip " + EquipRecord(20, kSword, kAyla, 1, "1,50"));
  // Putting the sword on has already fired an update, which must not count towards the first step.
  equipUpdates.clear();
  struct Step {
    std::string to;
    std::int64_t ayla, borin;
    // The old wearer is updated before the new one, and a step with only one of them gives a
    // single update.
    std::vector<std::int64_t> updates;
  };
  const Step steps[] = {
      // Straight from one partner to the other: one piece is never worn by two.
      {std::to_string(kBorin), 0, 20, {kAyla, kBorin}},
      {"0", 0, 0, {kBorin}},
      {std::to_string(kAyla), 20, 0, {kAyla}},
      // An id that names no partner takes it off as "0" does.
      {"777", 0, 0, {kAyla}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.to);
    Dispatch("sEquipAttr 20 partner " + s.to);
    EXPECT_EQ(Worn(kAyla), s.ayla);
    EXPECT_EQ(Worn(kBorin), s.borin);
    // The exchange also empties the list for the next step.
    EXPECT_EQ(std::exchange(equipUpdates, {}), s.updates);
    EXPECT_EQ(record.Take(), (Events{"item 20 0", "equip 20 partner"}));
  }
  // The last step took the piece off, so its 50 HP must be gone after all the changes of hands.
  EXPECT_EQ(Partner(kAyla)->maxHp(), bareHp);
}

TEST_F(BagManagerTest, AttributeLinesChangeOnePieceOrNothing) {
  Dispatch("sEquip " + EquipRecord(20, kGoldSword, kAyla, 5, "1,50"));
  int breaks = 0;
  listener.RegisterEvent(GeneratorType::EquipBreak, On([&](const EventArgs*) { ++breaks; }));
  // Drops whatever putting the piece on has recorded, so that the first step starts from an empty
  // list.
  record.Take();
  struct Step {
    const char* line;
    Events events;
  };
  // An accepted line fires two events, an item event with change 0 and then the one that names the
  // attribute. A refused line fires neither, and no step undoes another, so the end state can be
  // checked once after the loop.
  const Step steps[] = {
      {"sEquipAttr 20 place 1", {"item 20 0", "equip 20 place"}},
      {"sEquipAttr 20 durable 0", {"item 20 0", "equip 20 durable"}},
      {"sEquipAttr 20 max_durable 12", {"item 20 0", "equip 20 max_durable"}},
      {"sEquipAttr 20 suo 1", {"item 20 0", "equip 20 suo"}},
      {"sEquipAttr 20 slot2 1,13,1", {"item 20 0", "equip 20 slot2"}},
      // Values that do not fit the attribute change nothing and report nothing.
      {"sEquipAttr 20 durable x", {}},
      {"sEquipAttr 20 slot1 1,13", {}},
      {"sEquipAttr 404 durable 3", {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.line);
    Dispatch(s.line);
    EXPECT_EQ(record.Take(), s.events);
  }
  auto piece = bag->FindEquip(20);
  EXPECT_EQ(piece->bagPlace(), BagPlace::warehouse);
  EXPECT_TRUE(piece->isBreakdown());
  EXPECT_EQ(piece->maxDurable(), 12);
  EXPECT_TRUE(piece->hasLock);
  // Only the step that set durability to 0 raises the break event. The later change of the maximum
  // does not raise it again.
  EXPECT_EQ(breaks, 1);
  // Guards the index below. Attribute slot2 fills the second entry, and the middle number of
  // "1,13,1" is the row that ends up in it.
  ASSERT_EQ(piece->nowSlotNum(), 2);
  EXPECT_EQ((*piece->slotList)[1]->configID, kRune);
  // The two values that do not fit are logged with this text, but the unknown piece 404 is not.
  EXPECT_EQ(log.Count(engine::LogType::Error, "does not parse"), 2u);
}

TEST_F(BagManagerTest, ADeletedPieceLeavesItsWearer) {
  const std::int32_t bareHp = Partner(kAyla)->maxHp();
  Dispatch("sEquip " + EquipRecord(20, kSword, kAyla, 1, "1,50"));
  record.Take();
  Dispatch("sEquipDel 20");
  // The piece is reported once, with -1, and the wearer's slot and HP bonus go with it.
  EXPECT_EQ(record.Take(), (Events{"item 20 -1"}));
  EXPECT_EQ(bag->FindEquip(20), nullptr);
  EXPECT_EQ(Worn(kAyla), 0);
  EXPECT_EQ(Partner(kAyla)->maxHp(), bareHp);
  // A second deletion finds no piece and must stay silent.
  Dispatch("sEquipDel 20");
  EXPECT_TRUE(record.Take().empty());
}

TEST_F(BagManagerTest, QuickBarLinesCountSlotsFromOne) {
  Dispatch("sLoadItem " + ItemRecord(100, kBomb, 3) + "|" + ItemRecord(101, kBlood, 2));
  record.Take();
  struct Step {
    const char* line;
    Events events;
  };
  // The lines count slots from 1 and the events from 0, so "2,100" gives slot 1. Id 0 and an id
  // the bag does not hold, such as 404, both empty the slot.
  const Step steps[] = {
      {"sLoadQuickBar 0", {}},
      {"sLoadQuickBar 2,100;5,101", {"slot 1 11", "slot 4 14"}},
      {"sQuickBar 1 101", {"slot 0 14"}},
      {"sLoadQuickBar 3,0", {"slot 2 none"}},
      {"sQuickBar 2 0", {"slot 1 none"}},
      {"sQuickBar 3 404", {"slot 2 none"}},
      // Applied entry by entry: a bad entry stops the line where it stands.
      {"sLoadQuickBar 4,100;x,101;6,101", {"slot 3 11"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.line);
    Dispatch(s.line);
    EXPECT_EQ(record.Take(), s.events);
  }
  EXPECT_EQ(bag->GetQuickItem(0)->id, 101);
  // The entry "6,101" stood behind the bad one, so slot 5 was never filled.
  EXPECT_EQ(bag->GetQuickItem(5), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "quick-bar entry"), 1u);
}

TEST_F(BagManagerTest, DreamlandItemsAddUpAndTakeTheFirstFreeSlots) {
  std::vector<BagItemData> sceneItems;
  // Ten rows, 300 to 309, one more than there are dreamland slots.
  for (int i = 0; i < 10; ++i)
    sceneItems.push_back(Item(300 + i, ItemSubType::Bomb, 1, "icon_bomb"));
  AddItems(sceneItems);
  Dispatch("sDreamLandItem 300 2");
  Dispatch("sDreamLandItem 300 3");
  // Dreamland items have id 0, so the item events all read "item 0" and the row shows only in the
  // slot events. The second line adds to the entry the first one made, and slot 0 is reported
  // again because its count changed.
  EXPECT_EQ(record.Take(), (Events{"item 0 2", "slot 0 300", "item 0 3", "slot 0 300"}));
  EXPECT_EQ(bag->GetDreamlandItemList(false).front()->count(), 5);
  // An item that is not used on the map never takes a slot.
  Dispatch("sDreamLandItem 10 1");
  EXPECT_EQ(record.Take(), (Events{"item 0 1"}));
  // Row 300 already holds slot 0, so these nine lines find only eight free slots.
  for (int i = 1; i < 10; ++i) Dispatch("sDreamLandItem " + std::to_string(300 + i) + " 1");
  Events added = record.Take();
  // Slots 1 to 8 fill; the tenth scene item is listed without a slot.
  EXPECT_EQ(added.size(), 9u + 8u);
  EXPECT_EQ(added.back(), "item 0 1");
  // With true only the items usable on the map are listed, which leaves out row 10. With false it
  // is counted as the eleventh.
  EXPECT_EQ(bag->GetDreamlandItemList(true).size(), 10u);
  EXPECT_EQ(bag->GetDreamlandItemList(false).size(), 11u);

  // The dreamland map reads its own slots, the others the quick bar's.
  Dispatch("sLoadItem " + ItemRecord(100, kBomb, 3));
  Dispatch("sQuickBar 1 100");
  SetMap(MapType::dreamland);
  EXPECT_EQ(bag->GetQuickItem(0)->configId(), 300);
  SetMap(MapType::normal);
  EXPECT_EQ(bag->GetQuickItem(0)->id, 100);
  record.Take();

  // The number is the count that remains, not the amount taken away: 4 keeps the item in its slot
  // and 0 removes it from both slot and list.
  Dispatch("sDelDreamlandItem 300 4");
  EXPECT_EQ(record.Take(), (Events{"slot 0 300"}));
  Dispatch("sDelDreamlandItem 300 0");
  EXPECT_EQ(record.Take(), (Events{"slot 0 none"}));
  EXPECT_EQ(bag->GetDreamlandItemList(true).size(), 9u);
  Dispatch("sDelDreamlandItem 300 0");
  EXPECT_TRUE(record.Take().empty());
  // Clearing drops the items without firing a callback, unlike the deletions above.
  bag->ClearDreamlandItem();
  EXPECT_TRUE(bag->GetDreamlandItemList(false).empty());
  EXPECT_TRUE(record.Take().empty());
}

TEST_F(BagManagerTest, DroppingOnADreamlandSlotMovesOrSwaps) {
  AddItems({Item(300, ItemSubType::Bomb, 1, "a"), Item(301, ItemSubType::Bomb, 1, "b")});
  Dispatch("sDreamLandItem 300 1");
  Dispatch("sDreamLandItem 301 1");
  SetMap(MapType::dreamland);
  // Both items are held here, so they can still be compared after they have left their slots.
  auto first = bag->GetQuickItem(0), second = bag->GetQuickItem(1);
  record.Take();
  // Between two slots the items change places; only the target slot is reported.
  bag->SetDreamlandItem(1, first, true);
  EXPECT_EQ(bag->GetQuickItem(1), first);
  EXPECT_EQ(bag->GetQuickItem(0), second);
  EXPECT_EQ(record.Take(), (Events{"slot 1 300"}));
  // From the bag page the item leaves its old slot.
  bag->SetDreamlandItem(4, first, false);
  EXPECT_EQ(bag->GetQuickItem(1), nullptr);
  EXPECT_EQ(bag->GetDreamlandItemPos(first.get()), 4);
  // A null item empties the slot, after which the item's position is -1.
  bag->SetDreamlandItem(4, nullptr, false);
  EXPECT_EQ(bag->GetDreamlandItemPos(first.get()), -1);
  EXPECT_EQ(record.Take(), (Events{"slot 4 300", "slot 4 none"}));
}

TEST_F(BagManagerTest, ClearEmptiesEverythingButTheSubscriptions) {
  Dispatch("sLoadItem " + ItemRecord(1, kMat, 1));
  Dispatch("sEquip " + EquipRecord(2, kRing, 0));
  Dispatch("sQuickBar 1 1");
  bag->Clear();
  EXPECT_FALSE(bag->HasItem(1));
  EXPECT_EQ(bag->FindEquip(2), nullptr);
  EXPECT_EQ(bag->GetQuickItem(0), nullptr);
  // Drops what was recorded so far, so the check below sees only the record sent after the
  // clearing.
  record.Take();
  // The same record as at the start must count as new, with a change of 1. That it is recorded at
  // all shows that the recorder is still subscribed.
  Dispatch("sLoadItem " + ItemRecord(1, kMat, 1));
  EXPECT_EQ(record.Take(), (Events{"item 1 1"}));
}

}  // namespace
}  // namespace varnos::testing
