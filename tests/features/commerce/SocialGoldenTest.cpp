// The mail, head-icon, rank, rank-watch, endless and glory-war windows drawn by the SDL back end
// over state the test sets up, compared with their goldens (VARNOS_UPDATE_GOLDENS=1 rewrites
// them). Skipped where no display can be had.
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/tables/CommerceRows.h"
#include "data/tables/MapRows.h"
#include "data/tables/QuestRows.h"
#include "features/commerce/CommerceFeature.h"
#include "features/commerce/MailManager.h"
#include "features/commerce/MaillWindow.h"
#include "features/commerce/RankManager.h"
#include "features/quests/GloryWarManager.h"
#include "features/quests/QuestsFeature.h"
#include "tests/features/items/ItemGoldenFixture.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

// Fills the tables and texts the windows read and runs the managers behind them. A test then
// dispatches server lines, opens a window by name where no message brings it up, and compares the
// picture.
class SocialGoldenTest : public ItemGoldenFixture {
 protected:
  void SetUp() override {
    ItemGoldenFixture::SetUp();
    // A skip inside the base SetUp returns from that function alone, so it has to be asked for
    // again here. gtest still runs TearDown after a skip, where resetting the empty pointers does
    // nothing.
    if (IsSkipped()) return;
    TableLoad load{loader};
    MailData welcome{1, 20301, 20401, 20501, 0};
    load.Load<MailTable>({welcome});
    load.Load<HeadIconTable>({HeadIconData{1, "head_aldric", 0}, HeadIconData{2, "head_mira", 1},
                              HeadIconData{3, "head_thorn", 0}});
    load.Load<GloryWarTable>({GloryWarData{1, 1, 30, 50, 40}, GloryWarData{2, 1, 60, 20, 90}});
    load.Load<GloryWarPointTable>({GloryWarPointData{1, 0, 801}, GloryWarPointData{2, 100, 802}});
    std::vector<MapData> maps;
    for (auto [id, scene, number] : {std::tuple{1, "Scene1", 1}, std::tuple{2, "Scene2", 2}}) {
      MapData m;
      m.id = id;
      m.scene = scene;
      m.Number = number;
      // Maps 1 and 2 thus take texts 301 and 302, "Dawn" and "Dusk".
      m.nameLid = 300 + id;
      maps.push_back(m);
    }
    load.Load<MapTable>(maps);
    load.Load<EndlessTable>({EndlessData{2005, 1}});
    for (auto [id, text] : std::initializer_list<std::pair<std::int32_t, const char*>>{
             {12, "d"},
             {13, "h"},
             {47, "My place: {0}"},
             {48, "None"},
             {49, "Power|Challenge|Feats|Adventure|Explore|Collect|Plots"},
             {50, "Power|Challenge|Feats|Adventure|Explore|Collect|Plots"},
             {89, "{0}"},
             {143, "{0} tower"},
             {146, "Floor {0}"},
             {149, "{0}: floor {1}, place {2}"},
             {150, "Floor"},
             {167, "Mail {0}"},
             {301, "Dawn"},
             {302, "Dusk"},
             {801, "Bronze"},
             {802, "Silver"},
             {20301, "Welcome"},
             {20401, "The guild"},
             {20501, "Hello {0}, here is a gift for the road. Safe travels!"}})
      texts.texts[id] = text;
    GameUtils::Init();
    QuestsFeature::Install();
    // The war messages name a player by id. 77 is this team, so "sGloryWarWin 77" below is a win
    // and "sGloryWarWin 88" a loss.
    team->id = 77;
    team->nowSceneName = "Scene2";
    team->lastTownScene = "Scene2";
    // The managers start after the tables and texts are filled and before a test dispatches
    // anything; the mail lines, for one, must find the manager that GetMail reads from later.
    mail = std::make_shared<MailManager>();
    mail->Init();
    rank = std::make_shared<RankManager>();
    rank->Init();
    war = std::make_shared<GloryWarManager>();
    war->Init();
  }
  void TearDown() override {
    // Reverse order of SetUp, and before the base fixture takes down its own part.
    war.reset();
    rank.reset();
    mail.reset();
    ItemGoldenFixture::TearDown();
  }
  // A window that does not open is recorded as a failure under its name, but the test goes on and
  // gets null, so a caller that uses the pointer must check it first. The step gives the window a
  // frame before further messages arrive.
  MyWindow* OpenNamed(const char* name, std::optional<MyWindow::ParamList> list = std::nullopt) {
    MyWindow* w = UIManager::Instance()->OpenWindowByName(name, std::move(list), false);
    EXPECT_NE(w, nullptr) << name;
    world->Step();
    return w;
  }

  std::shared_ptr<MailManager> mail;
  std::shared_ptr<RankManager> rank;
  std::shared_ptr<GloryWarManager> war;
};

TEST_F(SocialGoldenTest, MailWindowWithAMailChosen) {
  auto* w = dynamic_cast<MaillWindow*>(OpenNamed("MaillWindow"));
  ASSERT_NE(w, nullptr);
  Dispatch("sMailBreif 1 0 1 1500000000 30 0 0 " + std::to_string(kMat) + ",2 Ayla");
  Dispatch("sMailBreif 2 1 1 1499000000 0 0 0 0 Borin");
  Dispatch("sMailEnd");
  world->Steps(3);
  // Mail 1 exists only once its line above has been dispatched. The raw pointer is borrowed from
  // the shared one GetMail returns.
  w->OnClickMailInfo(mail->GetMail(1).get());
  Shows("mail_window");
}

TEST_F(SocialGoldenTest, HeadIconWindowWithTheCurrentIconMarked) {
  team->set_headIcon(3);
  OpenNamed("HeadIconWindow");
  Shows("head_icon_window");
}

TEST_F(SocialGoldenTest, RankWindowOnTheFeatsPage) {
  OpenNamed("RankWindow", MyWindow::ParamList{ServerRankType::chengjiu});
  // The fifth entry has an empty name between its commas, so the golden also covers a player
  // without one.
  Dispatch("sRankQuery 2 4 5,Ann,1,0,120|6,Bob,2,0,90|7,Cy,3,0,80|8,Dee,1,0,70|9,,2,0,10");
  Shows("rank_window");
}

TEST_F(SocialGoldenTest, RankWatchWindowOfATeamOfTwo) {
  // Partners are separated by |, and a partner's items by *. The second partner has 0 in place of
  // items, so one is drawn equipped and one bare.
  Dispatch("sPlayerRankQuery 900 1 2 3 4 5 6 1;5;900;4;40," + std::to_string(kSword) + ",3*41," +
           std::to_string(kRing) + ",2|2;3;100;0;0");
  world->Step();
  Shows("rank_watch_window");
}

TEST_F(SocialGoldenTest, EndlessWindowOfTheSecondTown) {
  OpenNamed("EndlessWindow", MyWindow::ParamList{std::int32_t{2}});
  Dispatch("sQueryEndless 7 3 12 2 90000");
  Shows("endless_window");
}

TEST_F(SocialGoldenTest, EndlessRankWindowOnTheSecondTownsPage) {
  OpenNamed("EndlessRankWindow");
  Dispatch("sRankQuery 102 2 5,Ann,1,0,40|6,Bob,2,0,30");
  Shows("endless_rank_window");
}

TEST_F(SocialGoldenTest, EndlessResultWithItsReward) {
  // Set before the result is dispatched, because that message brings the window up itself and
  // nothing redraws it on purpose afterwards.
  team->SetUserAttribute(PropertyName::now_endless_floor, "5");
  Dispatch("sEndlessResult 4");
  Shows("endless_result_window");
}

TEST_F(SocialGoldenTest, GloryHallWithEightFights) {
  OpenNamed("GloryWindow");
  Dispatch("sGloryWar 120 8 3 2 1");
  Shows("glory_window");
}

TEST_F(SocialGoldenTest, GloryWaitAfterTheMatch) {
  Dispatch("sGloryWarJoin");
  // Time passes between joining and the start, so the picture shows a wait that has already run
  // for a while when the rival is found.
  world->Steps(30);
  Dispatch("sGloryWarStart Rival 2 150");
  Shows("glory_wait_window");
}

TEST_F(SocialGoldenTest, GloryWarPanelWithOnePriceTooHigh) {
  Dispatch("sGloryWarStart Rival 2 150");
  // The gold and both info lines are in place before the window opens, so its first draw already
  // has them.
  team->SetUserAttribute(PropertyName::glory_war_gold, "40");
  Dispatch("sGloryWarInfo 77 1 2");
  Dispatch("sGloryWarInfo 88 1 1");
  OpenNamed("GloryWarWindow");
  Shows("glory_war_window");
}

TEST_F(SocialGoldenTest, GloryWarWinWindow) {
  Dispatch("sGloryWarWin 77 0");
  Shows("glory_war_win_window");
}

TEST_F(SocialGoldenTest, GloryWarFailWindow) {
  Dispatch("sGloryWarWin 88 3");
  Shows("glory_war_fail_window");
}

}  // namespace
}  // namespace varnos::testing
