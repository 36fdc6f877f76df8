// The item use rules on a map: each refusal of the check chain is its notice and sends nothing;
// a use that passes holds the player's input and sends the request of the map's kind.
#include "combat/ItemUse.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/tables/ItemRows.h"
#include "data/tables/MapRows.h"
#include "data/team/ItemInfo.h"
#include "data/team/ItemSubType.h"
#include "data/team/MapType.h"
#include "tests/combat/CombatFixture.h"
#include "ui/window/UIManager.h"
#include "ui/windows/NumberInputWindow.h"

namespace varnos::testing {
namespace {

// Keeps only the ids, in the order they were shown, and drops the text parameters, so a test can
// compare the whole list and catch a notice too many as well as a missing one.
class NoticeRecorder : public FakeNotice {
 public:
  std::vector<std::int32_t> shown;
  void ShowNotcie(std::int32_t id, const std::vector<std::string>&) override {
    shown.push_back(id);
  }
};

// The hero stands at (4, 8) facing (4, 9), a floor.
class ItemUseTest : public CombatTest {
 protected:
  // Builds what the tests here share: the recording notice, a connection, one table row for each
  // item type used, and three maps known by their scene names.
  ItemUseTest() {
    IGameNotice::SetCurrent(&notices);
    Connect();
    // The handler captures this fixture, while the network manager is a singleton that outlives
    // it. The token is kept so that the destructor can take the handler off again; left in place,
    // it would write into a destroyed vector.
    sentToken = NetworkManager::Instance().sentTag.Add(
        [this](std::string_view tag) { sent.emplace_back(tag); });
    std::vector<BagItemData> rows;
    for (ItemSubType type :
         {ItemSubType::Bomb, ItemSubType::Floor, ItemSubType::Blood, ItemSubType::WaterM,
          ItemSubType::FishingRod, ItemSubType::FireWall, ItemSubType::MagicMp, ItemSubType::VpPool,
          ItemSubType::MaDao, ItemSubType::Mat}) {
      BagItemData row;
      // Item() builds its row id by the same sum, type + 1000, so the two must change together.
      row.id = static_cast<std::int32_t>(type) + 1000;
      row.itemType = static_cast<std::int32_t>(type);
      rows.push_back(row);
    }
    // The same type as the plain blood row, differing only in its id and its mana cost, so a
    // different outcome can come only from the cost.
    BagItemData costly;
    costly.id = kCostly;
    costly.itemType = static_cast<std::int32_t>(ItemSubType::Blood);
    costly.costMp = 30;
    rows.push_back(costly);
    Load<BagItemTable>(rows);
    MapData challenge, endless, dream;
    challenge.scene = "C";
    challenge.mapType = static_cast<std::int32_t>(MapType::challenge);
    endless.scene = "E";
    endless.mapType = static_cast<std::int32_t>(MapType::endless);
    dream.scene = "D";
    dream.mapType = static_cast<std::int32_t>(MapType::dreamland);
    Load<MapTable>({challenge, endless, dream});
    // 20 mana is below the 30 of the costly item, and the rows above set no cost, so mana refuses
    // only the costly one.
    team->GetPartner(1001)->SetAttribute(PropertyName::mp, 20);
  }
  // Both registrations point into this fixture and are taken back before its members go.
  ~ItemUseTest() override {
    NetworkManager::Instance().sentTag.Remove(sentToken);
    IGameNotice::SetCurrent(nullptr);
  }

  static constexpr std::int32_t kCostly = 2000;
  // The row id picks the item's kind; the 77 written afterwards is the id of this one item. A
  // missing row gives null, which is passed on to the caller.
  static std::shared_ptr<ItemInfo> Item(ItemSubType type, std::int32_t count = 1) {
    auto item = ItemInfo::NewItemInfo(static_cast<std::int32_t>(type) + 1000, count);
    if (item) item->id = 77;
    return item;
  }

  NoticeRecorder notices;
  std::vector<std::string> sent;
  engine::DelegateToken sentToken = 0;
};

// Each case changes one clean state, uses one item and names the single notice or the single
// request expected. A refusal therefore also proves that nothing was sent, and a request that no
// notice was shown.
TEST_F(ItemUseTest, EachCheckOfTheChainGivesItsNoticeOrItsRequest) {
  using Setup = std::function<void()>;
  struct Case {
    const char* name;
    ItemSubType type;
    Setup setup;
    std::int32_t notice;  // 0: none
    const char* request;  // nullptr: none
  };
  // The reset in the loop has put a floor on layer 1 of the cell, so that is taken away before the
  // water goes to the same layer.
  auto water = [this](int x, int y) {
    manager->RemoveSceneObj(x, y, 1);
    Put(SceneObjType::Water, x, y, 1, kWater);
  };
  const Case cases[] = {
      {"automatic combat comes before the turn", ItemSubType::Bomb,
       [this] {
         // Both reasons to refuse hold here, so the notice received tells which check runs first.
         team->set_aotoCombat(true);
         combat->set_nowTargetCamp(AttackTargetCamp::enemy);
       },
       ItemUse::kNoticeAotoCombat, nullptr},
      {"not the hero's turn", ItemSubType::Bomb,
       [this] { combat->set_nowTargetCamp(AttackTargetCamp::enemy); }, ItemUse::kNoticeNotYourTurn,
       nullptr},
      {"a bomb on an empty floor", ItemSubType::Bomb, nullptr, 0, "cUseCombatItem"},
      {"a bomb on an enemy", ItemSubType::Bomb, [this] { Enemy(4, 9); }, ItemUse::kNoticeCellTaken,
       nullptr},
      {"a blood item looks at no cell", ItemSubType::Blood, [this] { Rock(4, 9); }, 0,
       "cUseCombatItem"},
      {"a floor item facing off the map", ItemSubType::Floor,
       [this] {
         // From the corner cell the hero faces out of the map, so there is no cell for the item to
         // land on.
         hero()->SetPostion(0, 0);
         hero()->FaceToObj(MoveDirection::Backward);
       },
       ItemUse::kNoticeOffMap, nullptr},
      {"a floor item on a floor", ItemSubType::Floor, nullptr, ItemUse::kNoticeNoFloor, nullptr},
      {"a fishing rod at water under a wall", ItemSubType::FishingRod,
       [this, water] {
         // The water the rod needs is there, so only the rock above it can be the reason for the
         // refusal.
         water(4, 9);
         Rock(4, 9);
       },
       ItemUse::kNoticeCellTaken, nullptr},
      {"a fishing rod at plain floor", ItemSubType::FishingRod, nullptr, ItemUse::kNoticeNeedsWater,
       nullptr},
      {"a fishing rod at water", ItemSubType::FishingRod, [this, water] { water(4, 9); }, 0,
       "cUseCombatItem"},
      {"a water item at water", ItemSubType::WaterM, [this, water] { water(4, 9); },
       ItemUse::kNoticeNeedsGround, nullptr},
      {"a mana item on a challenge map", ItemSubType::MagicMp, [this] { team->nowSceneName = "C"; },
       ItemUse::kNoticeNotInChallenge, nullptr},
      {"a mana item on an endless map", ItemSubType::MagicMp, [this] { team->nowSceneName = "E"; },
       ItemUse::kNoticeNotInEndless, nullptr},
      {"a silenced hero", ItemSubType::Blood, [this] { hero()->tallyBook.set_isChenmo(true); },
       ItemUse::kNoticeSilenced, nullptr},
      {"a vitality item on a dreamland map", ItemSubType::VpPool,
       [this] { team->nowSceneName = "D"; }, 0, "cDreamLandUseItem"},
      {"a vitality item elsewhere is a bag use", ItemSubType::VpPool, nullptr, 0, "cUseItem"},
      {"a bag item is no map item", ItemSubType::Mat, nullptr, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case on a clean slate: the same floor, the hero free to act.
    team->set_aotoCombat(false);
    // A case that sent a request leaves the input held, and a use made while it is held does
    // nothing, so the next case would fail without this.
    team->set_isForceOperation(false);
    // Without a scene name no map row applies. The vitality item elsewhere depends on this, as it
    // follows the dreamland case directly.
    team->nowSceneName.reset();
    combat->set_nowTargetCamp(AttackTargetCamp::partner);
    hero()->SetPostion(4, 8);
    hero()->FaceToObj(MoveDirection::Forward);
    hero()->tallyBook.set_isChenmo(false);
    // Clears what the last case left on layers 3 and 1 of the faced cell before a fresh floor is
    // laid.
    manager->RemoveSceneObj(4, 9, 3);
    manager->RemoveSceneObj(4, 9, 1);
    Floor(4, 9);
    // Some cases have no setup, and calling an empty std::function would throw.
    if (c.setup) c.setup();
    // Cleared after the setup, so that only what the use itself shows and sends is compared.
    notices.shown.clear();
    sent.clear();

    ItemUse::UseItem(Item(c.type));

    EXPECT_EQ(notices.shown,
              c.notice ? std::vector<std::int32_t>{c.notice} : std::vector<std::int32_t>{});
    EXPECT_EQ(sent, c.request ? std::vector<std::string>{c.request} : std::vector<std::string>{});
    // A request waits for its answer with the player's input held; the bag use does not wait.
    const bool waits = c.request && std::string(c.request) != "cUseItem";
    EXPECT_EQ(team->isForceOperation(), waits);
  }
}

TEST_F(ItemUseTest, TooLittleManaIsRefusedAndAPassingUseSendsTheItemAndItsCell) {
  // Item() reaches only the rows numbered type + 1000, so this one is made by hand. Its id of 99
  // turns up again in the request below.
  auto costly = ItemInfo::NewItemInfo(kCostly, 1);
  ASSERT_TRUE(costly);
  costly->id = 99;
  ItemUse::UseItem(costly);
  EXPECT_EQ(notices.shown, std::vector<std::int32_t>{ItemUse::kNoticeNoMana});
  EXPECT_TRUE(sent.empty());

  // Mana equal to the cost is enough: 30 against 30 passes, where 20 was refused.
  team->GetPartner(1001)->SetAttribute(PropertyName::mp, 30);
  ItemUse::UseItem(costly);
  // The blood item targets the hero's own cell.
  EXPECT_EQ(Sent(1), std::vector<std::string>{"cUseCombatItem 99 4 8"});
  // While the answer is awaited a second use does nothing.
  notices.shown.clear();
  ItemUse::UseItem(costly);
  EXPECT_TRUE(notices.shown.empty());
  EXPECT_EQ(sent.size(), 1u);
  // An answer that never comes holds the input for 10 s of game time, no longer.
  Step(95, 0.1);
  // 95 steps of 0.1 s make 9.5 s, still within the wait; the ten steps after them bring it to 10.5
  // s, past its end.
  EXPECT_TRUE(team->isForceOperation());
  Step(10, 0.1);
  EXPECT_FALSE(team->isForceOperation());
  // The count goes from 1 to 2, so the use made during the wait was dropped and not kept for
  // later.
  ItemUse::UseItem(costly);
  EXPECT_EQ(sent.size(), 2u);
}

TEST_F(ItemUseTest, ABagItemIsUsedOnlyOnTheHerosTurnAndAStackAsksForACount) {
  // Out of turn the bag use is silent, unlike UseItem, which shows a notice for the same state.
  combat->set_nowTargetCamp(AttackTargetCamp::enemy);
  ItemUse::UseBagItem(Item(ItemSubType::MaDao));
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(notices.shown.empty());

  combat->set_nowTargetCamp(AttackTargetCamp::partner);
  ItemUse::UseBagItem(Item(ItemSubType::MaDao, 1));
  EXPECT_EQ(sent, std::vector<std::string>{"cUseItem"});
  sent.clear();
  // With more than one in the stack the number window opens instead, and nothing is sent until a
  // count is given.
  ItemUse::UseBagItem(Item(ItemSubType::MaDao, 3));
  EXPECT_TRUE(sent.empty());
  MyWindow* input = UIManager::Instance()->FindWindow<NumberInputWindow>();
  ASSERT_NE(input, nullptr);
  EXPECT_TRUE(input->hasOpen());
  // A stack of 5 of this type is sent at once, so the question depends on the item's type and not
  // on the stack's size alone.
  ItemUse::UseBagItem(Item(ItemSubType::Mat, 5));
  EXPECT_EQ(sent, std::vector<std::string>{"cUseItem"});
}

}  // namespace
}  // namespace varnos::testing
