/*
 * Feeds server lines about recipes, items, equipment and partners to the message handlers and
 * checks the team state, toasts, sounds, events and log entries that result. Lines go in through
 * Dispatch and their effects are read right after it returns, while outgoing requests travel to a
 * loopback server over a connection that the helpers pump by hand. The fixture's fired and changed
 * lists keep bus events and recipe changes in the order they happen, so a test can compare them
 * whole.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/events/EventListener.h"
#include "features/items/ItemMessages.h"
#include "net/transport/NetworkManager.h"
#include "tests/features/items/ItemsTestSupport.h"
#include "tests/support/net/LoopbackGameServer.h"

namespace varnos::testing {
namespace {

using namespace std::chrono_literals;

class ItemMessagesTest : public ItemsTest {
 protected:
  ItemMessagesTest() {
    // The handlers append to the fixture's own vectors through this. The type is captured by value
    // because the loop variable is gone when an event fires.
    for (GeneratorType type : {GeneratorType::CombinLevelSuccess, GeneratorType::CombinUpSuccess,
                               GeneratorType::BagOpSuccess})
      listener.RegisterEvent(type, On([this, type](const EventArgs*) { fired.push_back(type); }));
    team->actionCombinAttributeChange.Add(
        [this](CombinInfo* recipe, CombinAttribute) { changed.push_back(recipe->configID()); });
  }
  // The requests the server received, without their check values.
  std::vector<std::string> Requests(LoopbackGameServer& server, std::size_t count) {
    // The loop drives the world and the network itself until count messages are in. After ten
    // seconds it gives up and returns what came, so a lost request ends in a failed comparison
    // instead of a hang.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (server.messages().size() < count && std::chrono::steady_clock::now() < end) {
      world.Step();
      NetworkManager::Instance().Update();
      std::this_thread::sleep_for(1ms);
    }
    std::vector<std::string> lines;
    // Everything received is listed, also beyond count, so an extra request that has arrived by
    // then breaks the caller's comparison.
    for (const auto& m : server.messages()) {
      EXPECT_TRUE(m.checkOk) << m.line;
      std::string line = m.tag;
      for (const auto& f : m.fields) line += " " + f;
      lines.push_back(line);
    }
    return lines;
  }
  void Connect(LoopbackGameServer& server) {
    NetworkManager::Instance().ConncetToServer(LoopbackGameServer::host, server.port());
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!NetworkManager::Instance().Connected() && std::chrono::steady_clock::now() < end) {
      world.Step();
      NetworkManager::Instance().Update();
      std::this_thread::sleep_for(1ms);
    }
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(NetworkManager::Instance().Connected());
  }

  EventListener listener;
  std::vector<GeneratorType> fired;
  std::vector<std::int32_t> changed;
};

TEST_F(ItemMessagesTest, RecipeChangesOfKnownRecipesShowTheirSuccess) {
  // Recipe 1 makes kBomb, whose name has text id 1000 + 11. This replaces that name with one that
  // carries colour markup.
  texts.texts[1000 + kBomb] = "[ff0000]Fire bomb";
  Dispatch("sLoadCombin 0");
  EXPECT_FALSE(team->HasGetCombin(1));
  int opened = 0;
  team->actionOpenCombinInfo.Add([&](CombinInfo*) { ++opened; });
  // A recipe that arrives in the load list becomes known silently: actionOpenCombinInfo is not
  // raised for it.
  Dispatch("sLoadCombin 1,1,1,0,0,0,0");
  EXPECT_EQ(opened, 0);
  Dispatch("sCombin 1,5,5,5,5,5,5");  // known: ignored
  EXPECT_EQ(team->GetCombinInfo(1)->level, 1);
  EXPECT_EQ(opened, 0);

  Dispatch("sCombinLevel 1 3");
  Dispatch("sCombinUp 1 2");
  Dispatch("sFormulaAttr 1 make_level 4");
  auto recipe = team->GetCombinInfo(1);
  EXPECT_EQ(recipe->level, 3);
  EXPECT_EQ(recipe->up, 2);
  EXPECT_EQ(recipe->makeLevel, 4);
  // Three lines changed the recipe, but just the level and the stage play a sound and show a
  // toast. The proficiency line is reported through actionCombinAttributeChange alone, hence the
  // single entry in changed.
  EXPECT_EQ(sound.played, (std::vector<std::string>{"daojuup", "daojuup"}));
  ASSERT_EQ(toasts.ids(), (std::vector<std::int32_t>{62, 63}));
  // The made item's name reaches the notice with its markup made plain.
  EXPECT_EQ(toasts.shown[0].params,
            (std::vector<std::string>{GameUtils::EscapeMarkup("[ff0000]Fire bomb"), "3"}));
  EXPECT_EQ(fired, (std::vector<GeneratorType>{GeneratorType::CombinLevelSuccess,
                                               GeneratorType::CombinUpSuccess}));
  EXPECT_EQ(changed, (std::vector<std::int32_t>{1}));
}

TEST_F(ItemMessagesTest, ChangesOfUnknownRecipesAreDroppedWithoutSuccessSigns) {
  // Recipe 2 has a table row but was not opened for the team, and 404 has no row at all. Both end
  // in the same warning, so four lines give four.
  for (const char* line :
       {"sCombinLevel 2 3", "sCombinUp 2 2", "sFormulaAttr 2 use_level 4", "sCombinLevel 404 3"})
    Dispatch(line);
  EXPECT_TRUE(sound.played.empty());
  EXPECT_TRUE(toasts.shown.empty());
  EXPECT_TRUE(fired.empty());
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(log.Count(engine::LogType::Warning, "is not known"), 4u);
  // A proficiency name that is no member fails the line.
  Dispatch("sFormulaAttr 1 Make_Level 4");
  EXPECT_EQ(log.Count(engine::LogType::Error, "member name"), 1u);
}

TEST_F(ItemMessagesTest, NoticeAndEventAcknowledgements) {
  int fused = 0;
  bag->actionItemRongHeEquip.Add([&](std::int64_t id) { fused += static_cast<int>(id); });
  Dispatch("sEquipCombin 0");
  Dispatch("sEquipCombin 33");
  EXPECT_EQ(fused, 33);
  Dispatch("sItemPlace");
  Dispatch("sKillMobUnknown");
  EXPECT_EQ(fired, (std::vector<GeneratorType>{GeneratorType::BagOpSuccess}));
  Dispatch("sFenJie 12");
  Dispatch("sRepairEquip");
  ASSERT_EQ(toasts.ids(), (std::vector<std::int32_t>{86, 66}));
  EXPECT_EQ(toasts.shown[0].params, (std::vector<std::string>{"12"}));
}

TEST_F(ItemMessagesTest, AbilityAndPropertyBookLines) {
  AbilityData ability;
  ability.id = 30;
  ability.abilityRankIDs = "700,710";
  Load<AbilityTable>({ability});
  // For partner 501 this gives ability id 50101; 30 is the row id and the last number the level.
  const std::int64_t abilityId = kAyla * 100 + 1;
  Dispatch("sAbility " + std::to_string(kAyla) + " " + std::to_string(abilityId) + ",30,1");
  Dispatch("sAbility 9999 9999001,30,1");  // no such partner
  Dispatch("sAbility " + std::to_string(kAyla) + " 5,404,1");
  ASSERT_NE(Partner(kAyla)->FindAbilityInfo(abilityId), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find AbilityInfo id = 404"), 1u);
  Dispatch("sAbilityAttr " + std::to_string(abilityId) + " level 2");
  EXPECT_EQ(Partner(kAyla)->FindAbilityInfo(abilityId)->level(), 2);
  Dispatch("sPropBook " + std::to_string(kAyla) + " 60 2");
  Dispatch("sPropBook " + std::to_string(kAyla) + " 60 3");
  // Counts of the same book add up: 2 and then 3 give 5.
  EXPECT_EQ(Partner(kAyla)->propBooks().at(60), 5);
}

TEST_F(ItemMessagesTest, RequestsGoOutInWireFormOrAreRefused) {
  LoopbackGameServer server;
  Connect(server);
  auto& messages = ItemMessages::Instance();
  Dispatch("sLoadItem " + ItemRecord(77, kMat, 3));
  Dispatch("sEquip " + EquipRecord(20, kSword, 0));
  auto piece = bag->FindEquip(20);
  // Slots count from 0 in the call and from 1 on the wire, and item id 0 empties a slot: (2, 0)
  // goes out as "cQuickBar 3 0".
  messages.SendQuickBarReq(0, 77);
  messages.SendQuickBarReq(2, 0);
  messages.SendUseItem(*bag->GetItemInfo(77), 0, 1);
  EXPECT_TRUE(messages.SendPueOnEquipReq(Partner(kAyla).get(), piece.get(), true));

  struct Refusal {
    MapType map;
    bool playerOperation;
    std::int32_t notice;
  };
  for (const Refusal& r :
       {Refusal{MapType::normal, false, 15}, Refusal{MapType::challenge, true, 64},
        Refusal{MapType::endless, true, 119}, Refusal{MapType::dreamland, true, 119}}) {
    // The map is checked apart from the player's turn: on the normal map the missing operation is
    // what refuses, on the others the map type itself.
    SetMap(r.map);
    use.playerOperation = r.playerOperation;
    EXPECT_FALSE(messages.SendPueOnEquipReq(Partner(kAyla).get(), piece.get(), false));
    EXPECT_EQ(toasts.ids().back(), r.notice);
  }
  // The four accepted calls arrive in the order they were made, with no entry for a refused one.
  EXPECT_EQ(Requests(server, 4),
            (std::vector<std::string>{"cQuickBar 1 77", "cQuickBar 3 0", "cUseItem 0,77,1",
                                      "cEquipUse 20 " + std::to_string(kAyla) + " 1"}));
}

}  // namespace
}  // namespace varnos::testing
