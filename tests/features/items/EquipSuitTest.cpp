#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventListener.h"
#include "features/items/EquipSuitCtrl.h"
#include "tests/features/items/ItemsTestSupport.h"

namespace varnos::testing {
namespace {

class EquipSuitTest : public ItemsTest {
 protected:
  EquipSuitTest() {
    listener.RegisterEvent(
        GeneratorType::EquipSuitUpdate, On([this](const EventArgs* a) {
          auto* e = dynamic_cast<const EventArgs3<ActorInfo*, EquipSuitInfo*, bool>*>(a);
          ASSERT_NE(e, nullptr);
          EXPECT_EQ(e->param1, Partner(kAyla).get());
          // A lost suit is still listed, a gained one not yet.
          bool listed = false;
          for (const auto& s : Suits().equipSuits()) listed = listed || s.get() == e->param2;
          EXPECT_EQ(listed, !e->param3);
          events.push_back((e->param3 ? "+" : "-") + std::to_string(e->param2->equipSuitData().id));
        }));
    texts.texts[770] = "Flame";
    texts.texts[771] = "Frost";
  }
  EquipSuitCtrl& Suits() { return *static_cast<EquipSuitCtrl*>(Partner(kAyla)->equipSuitCtrl()); }
  // A piece on Ayla with two sockets of the colours (rune 0 for an empty socket).
  void Wear(std::int64_t id, std::int32_t config, const std::string& slot1,
            const std::string& slot2) {
    Dispatch("sEquip " +
             EquipRecord(id, config, kAyla, 5, "1,5", "0", slot1.c_str(), slot2.c_str()));
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  EventListener listener;
  std::vector<std::string> events;
};

TEST_F(EquipSuitTest, SuitsFollowTheFilledSocketsOfTheWornPieces) {
  Wear(1, kSword, "1,13,0", "2,13,0");
  // One rune of colour 1: nothing yet; a colour-1 socket without a rune adds nothing.
  EXPECT_TRUE(Take().empty());
  Wear(2, kRing, "1,0,0", "0");
  EXPECT_TRUE(Take().empty());
  Dispatch("sEquipAttr 2 slot1 1,13,0");
  EXPECT_EQ(Take(), (std::vector<std::string>{"+1"}));
  // A recount without change fires nothing.
  Suits().UpdataEquipSuit();
  EXPECT_TRUE(Take().empty());
  // Three runes of colour 2 hold both colour-2 rows, in table order; the colour-1 suit is lost
  // first in the same recount.
  Dispatch("sEquipAttr 1 slot1 2,13,0");
  Dispatch("sEquipAttr 2 slot2 2,13,0");
  EXPECT_EQ(Take(), (std::vector<std::string>{"-1", "+2", "+3"}));
  ASSERT_EQ(Suits().equipSuits().size(), 2u);
  EXPECT_EQ(Partner(kAyla)->GetCombatAbilityInfoList().back()->configId(), 72);
  // Taking a piece off recounts.
  Dispatch("sEquipAttr 2 partner 0");
  EXPECT_EQ(Take(), (std::vector<std::string>{"-3"}));
  EXPECT_EQ(Suits().GetSuitDes(),
            "Frost : " + Suits().equipSuits()[0]->abilityInfo()->abilityPropertyDes());
  Dispatch("sEquipDel 1");
  EXPECT_EQ(Take(), (std::vector<std::string>{"-2"}));
  EXPECT_EQ(Suits().GetSuitDes(), "");
}

TEST_F(EquipSuitTest, DescriptionJoinsOneLinePerSuit) {
  Wear(1, kSword, "1,13,0", "2,13,0");
  Wear(2, kRing, "1,13,0", "2,13,0");
  ASSERT_EQ(Suits().equipSuits().size(), 2u);
  const std::string des = Suits().GetSuitDes();
  EXPECT_EQ(std::count(des.begin(), des.end(), '\n'), 1);
  EXPECT_EQ(des.substr(0, 8), "Flame : ");
  // Broken pieces keep their sockets but add no properties; the weapon's model goes too.
  EXPECT_EQ(Partner(kAyla)->GetWeaponPath(), "Weapon/sword02");
  Dispatch("sEquipAttr 1 durable 0");
  EXPECT_EQ(Partner(kAyla)->GetWeaponPath(), "");
  EXPECT_EQ(Suits().equipSuits().size(), 2u);
  EXPECT_EQ(Suits().GetRepairEquipCost(), 2 * 10);
}

}  // namespace
}  // namespace varnos::testing
