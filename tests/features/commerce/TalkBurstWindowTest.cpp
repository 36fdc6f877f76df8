// The talk-burst duel over its template, against an NPC of the combat fixture's map: turns,
// damage by the NPC's talk type, the answers by the server's random numbers, the chat log's
// restacking, the result reported once and the NPC beaten or turned hostile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/NPC.h"
#include "data/tables/CommerceRows.h"
#include "features/commerce/TalkBurstWindow.h"
#include "net/messages/TalkBurstReslutReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/Transform.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/TextLabel.h"
#include "tests/combat/CombatFixture.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

constexpr std::int32_t kNpcRow = 40;

// The lead partner: skill 30, composure 50 (row 2) or 250 (row 3). The NPC (talk type 2): skill
// 20, composure 40. Line 1 hurts talk type 2 by 100 % of the skill, line 2 by 10 %.
class TalkBurstWindowTest : public CombatTest {
 protected:
  TalkBurstWindowTest() {
    auto talker = [](std::int32_t id, std::int32_t skill, std::int32_t composure) {
      PropertyData row = Property(id, {{PropertyType::MaxHp, 100}});
      row.JiQiao = skill;
      row.XinTai = composure;
      return row;
    };
    Load<PropertyTable>(
        {Property(kMobProperty, {{PropertyType::MaxHp, 1000}, {PropertyType::PhysicalAttack, 100}}),
         talker(40, 30, 50), talker(41, 20, 40), talker(42, 30, 250)});
    Load<PartnerTable>({Partner(1, kMobProperty, kHeroModel), Partner(2, 40, kHeroModel),
                        Partner(3, 42, kHeroModel)});
    team->AddPartner(Msg(1002, 2, 2));
    team->AddPartner(Msg(1003, 3, 3));
    team->SetPartnerID(2);
    NpcData row;
    row.id = kNpcRow;
    row.modelID = kHeroModel;
    row.propertyId = 41;
    row.level = 1;
    row.talkBurstType = 2;
    row.honorType = 2;  // friendly until it wins a duel
    row.nameLid = 9301;
    Load<NpcTable>({row});
    texts.texts[9301] = "Tom";
    texts.texts[TalkBurstWindow::kWinText] = "{0} is beaten";
    texts.texts[TalkBurstWindow::kLoseText] = "{0} wins";
    std::vector<TalkBurstData> lines;
    for (auto [id, damage, answers] :
         {std::tuple{1, "2,100", "A|B|C"}, {2, "1,100;2,10", "Well|Hm"}}) {
      TalkBurstData line;
      line.id = id;
      line.nameLid = 9310 + id;
      line.backLid = 9320 + id;
      line.damge = damage;
      lines.push_back(line);
      texts.texts[9310 + id] = "Line " + std::to_string(id);
      texts.texts[9320 + id] = answers;
    }
    Load<TalkBurstTable>(lines);
    npc = dynamic_cast<NPC*>(manager->CreateNpc(4, 10, kNpcRow));
    Connect();
  }

  TalkBurstWindow* Duel(std::vector<std::int32_t> random,
                        std::vector<std::int32_t> lines = {1, 2}) {
    return UIManager::Instance()->OpenWindowByParamList<TalkBurstWindow>(
        MyWindow::ParamList{npc, std::move(lines), std::move(random)});
  }
  // The hit's rise and fade, and the next turn.
  void Hit() {
    for (int i = 0; i < 75; ++i) Frame();
  }
  static std::vector<std::string> Chat(const TalkBurstWindow* w) {
    std::vector<std::string> out;
    for (const engine::TextLabel* label : w->chatLines()) out.push_back(label->text());
    return out;
  }

  NPC* npc = nullptr;
};

TEST_F(TalkBurstWindowTest, ThePlayersLinesWinTheDuelWhichIsReportedAndTheNpcIsBeaten) {
  ASSERT_NE(npc, nullptr);
  TalkBurstWindow* w = Duel({4, 1});
  ASSERT_NE(w, nullptr);
  Frame();
  EXPECT_EQ(w->shownOptions(), (std::vector<std::int32_t>{1, 2}));
  ASSERT_EQ(w->my()->atk(), 30);
  ASSERT_EQ(w->other()->hp(), 40);
  // 100 % of 30 against talk type 2; the NPC answers with 4 mod 3 of line 1's answers. The
  // first option is the template's own button.
  auto* first = w->mGoStOp->gameObject()->GetComponent<engine::PushButton>();
  ASSERT_NE(first, nullptr);
  first->clicked();
  EXPECT_EQ(w->other()->hp(), 10);
  EXPECT_EQ(w->targetCamp(), TalkBurstWindow::Camp::enemy);
  w->ChooseOption(0);  // not the player's turn
  EXPECT_EQ(w->other()->hp(), 10);
  Hit();
  EXPECT_EQ(w->my()->hp(), 30);
  EXPECT_EQ(Chat(w), (std::vector<std::string>{"Line 1", "B"}));
  Hit();
  w->ChooseOption(0);
  Hit();
  EXPECT_EQ(w->other()->hp(), 0);
  EXPECT_EQ(Chat(w), (std::vector<std::string>{"Line 1", "B", "Line 1"}));
  EXPECT_EQ(w->mLabResult->text(), "Tom is beaten");
  // Reported, and the beaten NPC leaves the map (its death is reported too).
  const std::vector<std::string> sent = Sent(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "cTalkBurstReslut " + std::to_string(kNpcRow) + " 1");
  EXPECT_TRUE(sent[1].starts_with("cKillNpc " + std::to_string(kNpcRow))) << sent[1];
  EXPECT_FALSE(w->mGoStOp->parent()->gameObject()->activeSelf());
}

TEST_F(TalkBurstWindowTest, LosingTurnsTheNpcHostileAndALongLogIsRestackedFromTheBottom) {
  ASSERT_NE(npc, nullptr);
  team->SetPartnerID(3);
  ASSERT_NE(npc->targetCamp, AttackTargetCamp::enemy);
  // Line 2 takes 10 % of 30 (3) a turn; each answer takes 20 of the player's 250.
  TalkBurstWindow* w = Duel({0});
  ASSERT_NE(w, nullptr);
  Frame();
  int rounds = 0;
  for (; rounds < 20 && w->my()->hp() > 0; ++rounds) {
    w->ChooseOption(1);
    Hit();
    Hit();
  }
  EXPECT_EQ(rounds, 13);
  EXPECT_EQ(w->my()->hp(), 0);
  EXPECT_EQ(w->other()->hp(), 40 - 13 * 3);
  const std::vector<std::string> chat = Chat(w);
  ASSERT_EQ(chat.size(), 26u);
  EXPECT_EQ(chat.front(), "Line 2");
  EXPECT_EQ(chat.back(), "Well");
  EXPECT_EQ(w->mLabResult->text(), "Tom wins");
  EXPECT_EQ(Sent(1),
            std::vector<std::string>{"cTalkBurstReslut " + std::to_string(kNpcRow) + " 0"});
  EXPECT_EQ(npc->targetCamp, AttackTargetCamp::enemy);

  // The log's height past 320: the lines are laid upwards from -330, the newest lowest.
  std::vector<engine::TextLabel*> lines = w->chatLines();
  float height = 0;
  for (const engine::TextLabel* label : lines) height += static_cast<float>(label->height());
  ASSERT_GT(height, TalkBurstWindow::kChatLimit);
  float y = TalkBurstWindow::kChatBottom;
  for (std::size_t i = lines.size(); i-- > 0;) {
    y += static_cast<float>(lines[i]->height());
    EXPECT_FLOAT_EQ(lines[i]->transform()->localPosition().y, y) << i;
  }
}

TEST_F(TalkBurstWindowTest, ClosingDuringTheDuelReportsNothing) {
  ASSERT_NE(npc, nullptr);
  const AttackTargetCamp camp = npc->targetCamp;
  TalkBurstWindow* w = Duel({});  // no numbers: the first answer
  ASSERT_NE(w, nullptr);
  Frame();
  w->ChooseOption(0);
  w->OnClickClose();
  Hit();
  Hit();
  EXPECT_EQ(w->my()->hp(), 50);
  // A marker line: nothing was sent before it.
  Message::TalkBurstReslutReq marker;
  NetworkManager::Instance().SendMsgToServer(marker);
  EXPECT_EQ(Sent(1), std::vector<std::string>{"cTalkBurstReslut 0 0"});
  EXPECT_EQ(npc->targetCamp, camp);

  // A later duel offering a line without a row: its button offers nothing, not the line the
  // earlier duel had there.
  w = Duel({}, {2, 99});
  ASSERT_NE(w, nullptr);
  Frame();
  EXPECT_EQ(w->shownOptions(), std::vector<std::int32_t>{2});
  const int hp = w->other()->hp();
  w->ChooseOption(1);
  EXPECT_EQ(w->other()->hp(), hp);
}

}  // namespace
}  // namespace varnos::testing
