// The rank cache and rows over the server's lines, the rank window, the rank watch and the head
// icon window over their templates.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/Utils.h"
#include "data/tables/MapRows.h"
#include "features/commerce/HeadIconWindow.h"
#include "features/commerce/RankWatchWindow.h"
#include "features/commerce/RankWindow.h"
#include "features/commerce/WatchUI.h"
#include "features/items/ItemTipsWindow.h"
#include "features/quests/EndlessRankItemUI.h"
#include "features/quests/EndlessRankWindow.h"
#include "features/quests/RankItemUI.h"
#include "net/messages/RankWatchAck.h"
#include "tests/features/commerce/CommerceTestSupport.h"
#include "ui/notice/TipsWindow.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/windows/WaitForLoadingWindow.h"

namespace varnos::testing {
namespace {

using Message::RankWatchAck;

// Rows are separated by "|" and have exactly five comma-separated fields. A row with a wrong field
// count or a bad number is dropped alone, and its neighbours are kept: "5,Ann,1,0|6,Bob,2,5,90"
// loses Ann and keeps Bob. The text "0" stands for no rows.
TEST(RankRowsTest, RowsSplitKeepingEmptyPartsAndSkipBadOnes) {
  struct Case {
    const char* info;
    std::vector<std::string> names;  // the rows kept, by name
  } cases[] = {
      {"0", {}},
      {"5,Ann,1,0,120|6,,2,5,90", {"Ann", ""}},   // an empty name is kept
      {"5,Ann,1,0|6,Bob,2,5,90", {"Bob"}},        // too few fields
      {"5,Ann,1,0,|6,Bob,2,,90|7,Cy,x,0,1", {}},  // an empty or malformed number
      {"5,A,n,n,1,0,120", {}},                    // a comma in the name: not five fields
      {"||5,Ann,1,0,120||", {"Ann"}},
  };
  for (const Case& c : cases) {
    Message::RankQueryAck ack;
    // The type is sent once for the whole reply and is copied onto every row made from it; 3
    // becomes maoxian.
    ack.type = 3;
    ack.info = c.info;
    std::vector<std::string> names;
    for (const MsgRank& row : ack.GetMsgRankList()) {
      names.push_back(row.name);
      EXPECT_EQ(row.type, ServerRankType::maoxian);
    }
    EXPECT_EQ(names, c.names) << c.info;
  }
}

class RankWatchTextTest : public MailRankTest {};

// Kinds come from the item rows of the fixture: 1 a weapon, 3 a ring.
TEST_F(RankWatchTextTest, PartnersAndTheirEquipmentFromTheNestedText) {
  // Four separators nest here: "|" between partners, ";" between a partner's fields, "*" between
  // pieces of equipment and "," inside a piece. In "1;5;900;2;40,1,3*41,3,2" partner 1 of level 5
  // wears piece 40 from item row 1, kind 1, and piece 41 from item row 3, kind 7. A malformed
  // piece keeps its place as an empty entry, while a malformed partner is left out.
  struct Case {
    const char* text;
    // Per partner: config, level, and the equipment ids and kinds.
    std::vector<std::tuple<int, int, std::vector<std::pair<std::int64_t, int>>>> want;
  } cases[] = {
      {"0", {}},
      {"1;5;900;2;0", {{1, 5, {}}}},
      {"1;5;900;2;40,1,3*41,3,2", {{1, 5, {{40, 1}, {41, 7}}}}},
      // Entries of other than three parts and "0" stay empty; a missing row gives kind 0.
      {"2;7;100;1;0*40,1*42,999,1*43,1,2,9*44,1,4",
       {{2, 7, {{0, 0}, {0, 0}, {42, 0}, {0, 0}, {44, 1}}}}},
      {"1;5;900", {}},              // short list: left out
      {"1;5;900;2", {{1, 5, {}}}},  // no equipment field: wears nothing
      {"x;5;900;2;0|3;1;10;0;0", {{3, 1, {}}}},
      {"|1;5;9;2;0||", {{1, 5, {}}}},
  };
  for (const Case& c : cases) {
    RankWatchAck ack;
    ack.rankInfo = c.text;
    decltype(c.want) got;
    for (const MsgRankWatchPartner& p : ack.GeRankWatchList()) {
      std::vector<std::pair<std::int64_t, int>> equip;
      // The kind is looked up from the item row and is not part of the text, so a row that does
      // not exist, such as 999, keeps the id 42 but gives kind 0.
      for (const MsgExEquip& e : p.equip) equip.emplace_back(e.id, e.type);
      got.emplace_back(p.config, p.level, equip);
    }
    EXPECT_EQ(got, c.want) << c.text;
  }
}

class RankWindowTest : public MailRankTest {
 protected:
  // Opens the window by name with the type as its one parameter and steps once. A failed cast is
  // reported here, but null is still returned, so callers assert on it before use.
  RankWindow* OpenRanks(ServerRankType type) {
    auto* w = dynamic_cast<RankWindow*>(
        ui()->OpenWindowByName("RankWindow", MyWindow::ParamList{type}, false));
    EXPECT_NE(w, nullptr);
    world.Step();
    return w;
  }
  // Builds rows in the server's format, best first. Rows(2) is "101,P1,2,5,999|102,P2,1,0,998":
  // ids start at 101, the third field alternates between 2 and 1, the first row alone has 5 in the
  // fourth field, and values fall from 999.
  static std::string Rows(int count) {
    std::string info;
    for (int i = 1; i <= count; ++i)
      info += (i > 1 ? "|" : "") + std::to_string(100 + i) + ",P" + std::to_string(i) + "," +
              std::to_string(i % 2 + 1) + "," + (i == 1 ? "5" : "0") + "," +
              std::to_string(1000 - i);
    return info;
  }
};

// The cache outlives the window: the second opening, about 100 seconds later, shows the five rows
// without asking, and the third, past 120 seconds, asks again.
TEST_F(RankWindowTest, CacheIsFreshForTwoMinutesAndSharedByEveryOpening) {
  const std::size_t before = SentCount();
  RankWindow* w = OpenRanks(ServerRankType::pingfen);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(IsOpen("WaitForLoadingWindow"));
  EXPECT_EQ(w->mLabTitle->text(), "Power");
  Dispatch("sRankQuery 0 0 " + Rows(5));
  world.Step();
  EXPECT_FALSE(IsOpen("WaitForLoadingWindow"));
  EXPECT_EQ(w->mLabMyRank->text(), "My place: None");
  ASSERT_EQ(w->pages().rows().size(), 5u);
  ui()->CloseWindow(w);
  // With the 21 below this makes 121 seconds, just over the two minutes.
  world.Step(100);
  w = OpenRanks(ServerRankType::pingfen);
  EXPECT_EQ(w->pages().rows().size(), 5u);
  ui()->CloseWindow(w);
  world.Step(21);
  w = OpenRanks(ServerRankType::pingfen);
  // Three openings but two requests, since the one in the middle was served from the cache.
  EXPECT_EQ(Sent(before, 2), (std::vector<std::string>{"cRankQuery 0", "cRankQuery 0"}));
  // A reply of another type is cached without changing what is shown.
  Dispatch("sRankQuery 2 3 " + Rows(2));
  EXPECT_EQ(w->pages().rows().size(), 5u);
  EXPECT_EQ(w->mLabMyRank->text(), "My place: None");
  TakeSounds();
  // Choosing the page already shown plays its sound and changes nothing else.
  w->OnClickChangePage(ServerRankType::pingfen);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"page"});
  // This page was never asked for in the test; its rows and place 3 come from the reply that was
  // cached while another page was showing.
  w->OnClickChangePage(ServerRankType::chengjiu);
  EXPECT_EQ(w->pages().rows().size(), 2u);
  EXPECT_EQ(w->mLabMyRank->text(), "My place: 3");
  EXPECT_EQ(w->mLabTitle->text(), "Feats");
  // Flushing before the count lets a request that should not have been made show up in it.
  Flush();
  EXPECT_EQ(SentCount(), before + 2);
}

TEST_F(RankWindowTest, PagesAreNamedAfterTheTypesAndRowsShowTheirPlace) {
  RankWindow* w = OpenRanks(ServerRankType::tansuo);
  ASSERT_NE(w, nullptr);
  for (auto type : {ServerRankType::pingfen, ServerRankType::tiaozhan, ServerRankType::chengjiu,
                    ServerRankType::maoxian, ServerRankType::tansuo, ServerRankType::shouji,
                    ServerRankType::lilian}) {
    SimpleBtnUI* button = w->pageButton(type);
    // Buttons are looked up by type, and the chosen one is told from the rest by its shifted x
    // alone.
    ASSERT_NE(button, nullptr) << static_cast<int>(type);
    EXPECT_FLOAT_EQ(button->transform()->localPosition().x,
                    type == ServerRankType::tansuo ? RankWindow::kSelectedX : 0.0f);
  }
  Dispatch("sRankQuery 4 2 " + Rows(6));
  world.Steps(3);
  std::vector<RankItemUI*> cells = w->GetComponentsInChildren<RankItemUI>();
  // The list need not have a cell for each of the six rows, so at least four are asked for, enough
  // to reach the first place without a medal.
  ASSERT_GE(cells.size(), 4u);
  std::map<int, RankItemUI*> byPlace;
  // Cells without data are skipped. CurIndex counts from 0 and places from 1, hence the + 1.
  for (RankItemUI* c : cells)
    if (c->DataAs<MsgRank>()) byPlace[c->CurIndex() + 1] = c;
  ASSERT_TRUE(byPlace.contains(1) && byPlace.contains(4));
  EXPECT_EQ(byPlace[1]->mSprRank->spriteName(), "rank1");
  // The first three places have backgrounds of their own, numbered one above the place: 2 for the
  // first, 4 for the third. From the fourth on it is the plain one.
  EXPECT_EQ(byPlace[1]->mSprBk->spriteName(), "paimingdiban2");
  EXPECT_EQ(byPlace[1]->mLabTitle->text(), "Hero");
  EXPECT_EQ(byPlace[1]->mSprHead->spriteName(), "head_mira");
  EXPECT_EQ(byPlace[3]->mSprBk->spriteName(), "paimingdiban4");
  // Below third place the medal sprite is switched off and the place is written in digits of the
  // number font.
  EXPECT_FALSE(byPlace[4]->mSprRank->gameObject()->activeSelf());
  EXPECT_EQ(byPlace[4]->mLabRank->text(), Utils::GetNumberFontString(4, "b"));
  EXPECT_EQ(byPlace[4]->mSprBk->spriteName(), "paimingdiban");
  // The value of the fourth row is 1000 - 4 = 996, and its title number is 0, which shows as
  // "None"; row 1 has title 5, "Hero".
  EXPECT_EQ(byPlace[4]->mLabValue->text(), "E: 996");
  EXPECT_EQ(byPlace[4]->mLabTitle->text(), "None");
  // A row tap asks for that player's team.
  const std::size_t before = SentCount();
  byPlace[4]->OnClickRank();
  // The id in the request is that of the row's player, 100 + 4, and not the place.
  EXPECT_EQ(Sent(before, 1), std::vector<std::string>{"cPlayerRankQuery 104"});
}

class RankWatchTest : public MailRankTest {
 protected:
  // Steps before looking, because the window is opened by the reply and not by the test. Gives
  // null when it is not open.
  RankWatchWindow* Watched() {
    world.Step();
    return dynamic_cast<RankWatchWindow*>(ui()->FindWindow("RankWatchWindow"));
  }
};

TEST_F(RankWatchTest, TheReplyOpensTheWindowWithACopyItCanBeRestoredFrom) {
  // The line has the team value 900, six more numbers and then the partners. The first partner is
  // config 1 at level 5 with combat 900 and quality 4, wearing pieces 40 and 42 from weapon row 1
  // and 41 from ring row 3; the second wears nothing.
  Dispatch("sPlayerRankQuery 900 1 2 3 4 5 6 1;5;900;4;40,1,3*41,3,2*42,1,5|2;3;100;0;0");
  RankWatchWindow* w = Watched();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->partners().size(), 2u);
  // The first partner is the chosen one on opening. The pointer points into the window's own list,
  // so it is compared by address.
  EXPECT_EQ(w->partnerWatch(), &w->partners()[0]);
  EXPECT_EQ(w->mLabTeamValue->text(), "900");
  EXPECT_EQ(w->mLabLiLian->text(), "6");
  EXPECT_EQ(w->mLabCombat->text(), "900");
  // Quality 4 takes the colour after it: orange.
  EXPECT_EQ(w->mLabName->color(), GameUtils::qualityColor[5]);
  // Eight slots; the weapon slot shows the first of the two weapons.
  std::size_t slots = 0;
  for (ItemSubType kind : GameUtils::equipItemSubTypes) {
    const RankWatchWindow::EquipUI* slot = w->equipUI(kind);
    ASSERT_NE(slot, nullptr);
    ++slots;
    EXPECT_EQ(slot->coolSpr->spriteName(), "daojudiban2");
    const bool worn = kind == ItemSubType::Weapon || kind == ItemSubType::Ring;
    // An icon is expected for the weapon and the ring and for no other slot; the background
    // checked above is there whether or not something is worn.
    EXPECT_EQ(slot->iconSpr->spriteName().empty(), !worn) << static_cast<int>(kind);
  }
  EXPECT_EQ(slots, 8u);
  // The frame follows the piece's third number: 40,1,3 gives "item3".
  EXPECT_EQ(w->equipUI(ItemSubType::Weapon)->rareSpr->spriteName(), "item3");
  EXPECT_EQ(w->GetEquip(ItemSubType::Weapon)->id, 40);

  // The dispatcher reuses its object for the next line: the window keeps what it was given,
  // and gives it back for a restore.
  auto kept = w->rankWatchAck();
  auto restore = w->GetWndParamList();
  ASSERT_TRUE(restore.has_value());
  ASSERT_EQ(restore->size(), 1u);
  // A second reply while the window is open replaces its content, here with no partners. The
  // object taken before must still say 900, which it would not if the window held the dispatcher's
  // reused one.
  Dispatch("sPlayerRankQuery 5 0 0 0 0 0 0 0");
  EXPECT_EQ(kept->teamValue, 900);
  w = Watched();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->partners().empty());
  EXPECT_EQ(w->mLabName->text(), "");
  ui()->CloseWindow(w);
  // The saved parameters bring back the reply with 900, although the last one received said 5.
  auto* again =
      dynamic_cast<RankWatchWindow*>(ui()->OpenWindowByName("RankWatchWindow", *restore, false));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->mLabTeamValue->text(), "900");
}

TEST_F(RankWatchTest, CellsChoosePartnersAndSlotsAskForThePiece) {
  Dispatch("sPlayerRankQuery 900 1 2 3 4 5 6 1;5;900;4;40,1,3|2;3;100;0;0");
  RankWatchWindow* w = Watched();
  ASSERT_NE(w, nullptr);
  ASSERT_GE(w->mListPartnerUI.size(), 2u);
  // Cells stand in the order of the partners, so cell 1 is config 2: level 3, quality 0 and
  // therefore "master1".
  WatchUI* second = w->mListPartnerUI[1].get();
  EXPECT_EQ(second->mLabLevel->text(), "Lv.3");
  EXPECT_EQ(second->mSprRare->spriteName(), "master1");
  // The template may have more cells than there are partners; a spare one has an empty level text.
  if (w->mListPartnerUI.size() > 2) {
    EXPECT_EQ(w->mListPartnerUI[2]->mLabLevel->text(), "");
  }
  TakeSounds();
  second->OnClickPartner();
  EXPECT_EQ(w->partnerWatch(), &w->partners()[1]);
  // The marker is moved to the chosen cell, so the two x positions agree.
  EXPECT_FLOAT_EQ(w->mTrSelectFlag->localPosition().x, second->transform()->localPosition().x);
  EXPECT_EQ(w->mLabCombat->text(), "100");
  w->OnClickPartner(w->partnerWatch());  // the chosen one again: only the sound
  // Three sounds for two calls: a tap that goes through the cell sounds more than the direct call
  // on the window.
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"click", "click", "click"}));

  const std::size_t before = SentCount();
  w->OnClickEquip(ItemSubType::Weapon);  // the second partner wears nothing
  w->mListPartnerUI[0]->OnClickPartner();
  w->OnClickEquip(ItemSubType::Weapon);
  // One request for two slot taps: the empty weapon slot of the second partner sent nothing, and
  // after going back to the first partner the slot asks for piece 40.
  EXPECT_EQ(Sent(before, 1), std::vector<std::string>{"cEquipWatch 40"});
  // The piece shows in the tips without joining the bag.
  Dispatch("sEquipWatch 40*" + std::to_string(kSword) + "*77*0*8*10*1,50*0*0*3*0*0");
  world.Step();
  EXPECT_TRUE(IsOpen("ItemTipsWindow"));
  EXPECT_EQ(bag->FindEquip(40), nullptr);
}

class HeadIconTest : public MailRankTest {};

TEST_F(HeadIconTest, GeneralAndOwnedPartnersIconsWithTheCurrentOneMarked) {
  // The current icon is set before opening, as the window marks it among its rows.
  team->set_headIcon(4);
  auto* w =
      dynamic_cast<HeadIconWindow*>(ui()->OpenWindowByName("HeadIconWindow", std::nullopt, false));
  ASSERT_NE(w, nullptr);
  world.Steps(3);
  std::vector<std::int32_t> ids;
  for (const auto& row : w->rows()) ids.push_back(row->id);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 4}));  // row 3's partner is not owned
  ASSERT_NE(w->nowHeadIcon(), nullptr);
  EXPECT_EQ(w->nowHeadIcon()->id, 4);
  const std::size_t before = SentCount();
  // The window owns its rows through shared pointers; the raw pointer is passed while the window
  // still holds them.
  w->OnClickChooseHead(w->nowHeadIcon().get());  // the current one: closes, asks nothing
  world.Step();
  EXPECT_FALSE(IsOpen("HeadIconWindow"));
  Flush();
  EXPECT_EQ(SentCount(), before);
  w = dynamic_cast<HeadIconWindow*>(ui()->OpenWindowByName("HeadIconWindow", std::nullopt, false));
  ASSERT_NE(w, nullptr);
  world.Steps(3);
  // Index 1 is the row with id 2 in the list 1, 2, 4. The earlier choice sent nothing, so the
  // count taken before it still serves here.
  w->OnClickChooseHead(w->rows()[1].get());
  world.Step();
  EXPECT_EQ(Sent(before, 1), std::vector<std::string>{"cHeadIcon 2"});
  EXPECT_FALSE(IsOpen("HeadIconWindow"));
}

class EndlessRankTest : public MailRankTest {
 protected:
  // The tips title is text 25000 with the town's name put in for {0}, "Moor awards"; the body is
  // text 25003 as it stands.
  EndlessRankTest() {
    texts.texts[25000] = "{0} awards";
    texts.texts[25003] = "Moor's awards";
  }
};

TEST_F(EndlessRankTest, EndlessRanksShareTheCacheAndNameTheTownsAwards) {
  // Has to be set before the window opens, because the first page is chosen from it: "Scene3"
  // leads to endless3 and the request for type 103.
  team->lastTownScene = "Scene3";
  const std::size_t before = SentCount();
  auto* w = dynamic_cast<EndlessRankWindow*>(
      ui()->OpenWindowByName("EndlessRankWindow", std::nullopt, false));
  ASSERT_NE(w, nullptr);
  world.Step();
  EXPECT_EQ(w->serverRankType(), ServerRankType::endless3);
  Dispatch("sRankQuery 103 2 5,Ann,1,0,40|6,,2,0,30");
  // A reply with place 0 and no rows is still a reply. It is cached as an empty list, so the page
  // change below shows no rows and "None" without asking.
  Dispatch("sRankQuery 101 0 0");
  world.Steps(2);
  EXPECT_EQ(w->pages().rows().size(), 2u);
  EXPECT_EQ(w->mLabMyRank->text(), "My place: 2");
  w->OnClickAwardTips();
  auto* tips = dynamic_cast<TipsWindow*>(ui()->FindWindow("TipsWindow"));
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->mLabTitle->text(), "Moor awards");
  EXPECT_EQ(tips->mLabText->text(), "Moor's awards");
  ui()->CloseWindow(tips);
  w->OnClickChangePage(ServerRankType::endless1);  // cached: no request
  EXPECT_TRUE(w->pages().rows().empty());
  EXPECT_EQ(w->mLabMyRank->text(), "My place: None");
  EXPECT_EQ(Sent(before, 1), std::vector<std::string>{"cRankQuery 103"});
  Flush();
  // One request in total: the page change added none.
  EXPECT_EQ(SentCount(), before + 1);
}

}  // namespace
}  // namespace varnos::testing
