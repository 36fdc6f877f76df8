/*
 * Drives the profile window over a prepared team and checks its pages, settings switches,
 * statistics, dialogs and buttons. The fixture's constructor points the preferences at a file,
 * loads notice rows and texts and fills the team; OpenTeam then opens the window and lets it
 * settle. Tests act through window methods, tab listeners or simulated taps, and read the results
 * from labels, recorded requests and sounds, notices and the error list. Closed windows stay
 * cached, so state can carry over from one opening to the next. The restart test builds the
 * fixture twice over one preferences file to show what is kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameSetting.h"
#include "core/GameTime.h"
#include "core/events/EventGenerator.h"
#include "data/tables/CommerceRows.h"
#include "data/tables/TextRows.h"
#include "platform/base/Prefs.h"
#include "platform/io/BundleCache.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/Toggle.h"
#include "render/audio/AudioBase.h"
#include "render/audio/AudioSourceManager.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/ui/windows/WindowsTestSupport.h"
#include "ui/notice/ConfirmWindow.h"
#include "ui/notice/GameNotice.h"
#include "ui/notice/NoticeWindow.h"
#include "ui/notice/TipsWindow.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/windows/TeamBuffUI.h"
#include "ui/windows/TeamWindow.h"

namespace varnos::testing {
namespace {

namespace fs = std::filesystem;

// The profile window from its template, over a team with a name, a head icon and the notice
// rows and texts it shows; settings in a preferences file of the test's own.
class TeamWindowTest : public WindowsTest {
 protected:
  // With no argument the preferences go into this test's own data folder. A given path is used as
  // it is, which lets two fixtures in turn share one file. The set-up sits in the constructor so
  // that it also runs for a fixture built by hand.
  explicit TeamWindowTest(fs::path prefsFile = {}) {
    engine::File::CreateDirectories(assets.data());
    prefs = prefsFile.empty() ? assets.data() / "prefs.json" : prefsFile;
    engine::Prefs::UseFile(prefs);
    GameNotice::Init();
    std::vector<GameNoticeData> rows;
    for (int id : {33, 67, 91, 94, 95, 96, 102, 105}) {
      GameNoticeData row;
      row.id = id;
      // Row 33 is the question the confirmation dialog shows when giving up. Rows 67, 91 and 95,
      // of type 0, come out as toasts in the tests below.
      row.type = id == 33 || id == 102 || id == 105 ? 3 : 0;
      row.info = id == 33 ? "Give up for {0} gold?" : "notice " + std::to_string(id);
      rows.push_back(row);
    }
    Load<GameNoticeTable>(rows);
    HeadIconData icon;
    icon.id = 2;
    icon.icon = "item3";
    Load<HeadIconTable>({icon});
    // A {0} is filled with the pool's amount: text 132 with a mana pool of 30 reads "Mana 30", and
    // text 114 with a durability pool of 12 reads "Pool 12".
    texts.texts = {{13, "h"},           {14, "m"},          {48, "No title"},
                   {113, "Durability"}, {114, "Pool {0}"},  {118, "Durability"},
                   {130, "Mana"},       {131, "Mana pool"}, {132, "Mana {0}"}};
    NewTeam();
    team->set_name("Raven");
    team->set_gold(1234567);
    team->set_money(42);
    team->set_headIcon(2);
    team->set_mpPool(30);
    team->set_durablePool(12);
    // Errors logged during set-up are dropped, so a test that expects an empty list judges only
    // its own steps.
    world.errors.clear();
  }
  // The preferences target is global; switching to memory stops later writes from reaching this
  // test's file.
  ~TeamWindowTest() override { engine::Prefs::UseMemory(); }

  TeamWindow* OpenTeam() {
    TeamWindow* w = Open<TeamWindow>();
    Run(0.5);
    return w;
  }
  // A missing label reads as "?", so the comparison fails with a message instead of crashing.
  static std::string Text(const engine::Ref<LabelWidget>& l) { return l ? l->text() : "?"; }
  static float PageY(TeamWindow* w, TeamWndPage p) { return w->pageRoot(p)->localPosition().y; }
  // A tab button's click, as the pointer gives it.
  static void ClickTab(TeamWindow* w, TeamWndPage p) {
    // Unlike a direct OnClickChangePage call, this also covers the link from the tab's listener to
    // the page change.
    w->tabButton(p)->gameObject()->GetComponent<engine::PointerListener>()->OnClick();
  }
  // The confirmation dialog while it is open.
  ConfirmWindow* Confirm() {
    // A closed dialog is still found, so its state decides. One that is still opening already
    // counts as open.
    ConfirmWindow* c = ui()->FindWindow<ConfirmWindow>();
    return c && c->openState != GuiOpenState::Closed ? c : nullptr;
  }
  // The toasts shown or waiting, by text.
  std::vector<std::string> Notices() {
    // Shown toasts come before waiting ones.
    std::vector<std::string> out;
    if (NoticeWindow* n = ui()->FindWindow<NoticeWindow>()) {
      for (const auto& line : n->showingNotice())
        if (line && line->mLabInfo) out.push_back(line->mLabInfo->text());
      for (const auto& waiting : n->waitingNotice()) out.push_back(waiting.mStrInfo);
    }
    return out;
  }

  fs::path prefs;
};

TEST_F(TeamWindowTest, TheTeamPageShowsTheTeamAndFollowsItsChanges) {
  TeamWindow* w = OpenTeam();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->page(), TeamWndPage::info);
  EXPECT_EQ(Text(w->mLabName), "Raven");
  EXPECT_EQ(Text(w->mLabTitle), "No title");
  EXPECT_EQ(Text(w->mLabGold), "1,234,567");
  EXPECT_EQ(Text(w->mLabMoney), "42");
  EXPECT_EQ(Text(w->mLabMpPool), "Mana: 30");
  EXPECT_EQ(Text(w->mLabNaijiu), "Durability: 12");
  EXPECT_EQ(w->mSprIcon->spriteName(), "item3");
  EXPECT_EQ(PageY(w, TeamWndPage::info), 0);
  EXPECT_EQ(PageY(w, TeamWndPage::system), TeamWindow::kHiddenPageY);
  // The tab of the page shown sits at 26, while the next check reads the name label of a tab that
  // is not selected.
  EXPECT_EQ(w->tabButton(TeamWndPage::info)->transform()->localPosition().x, 26);
  EXPECT_EQ(w->tabButton(TeamWndPage::data)->nameLab->transform()->localPosition().x, 11);

  // No step or reopening follows these changes: the labels must be right as soon as the setters
  // return.
  team->set_money(9876);
  team->set_name("Crow");
  EXPECT_EQ(Text(w->mLabMoney), "9,876");
  EXPECT_EQ(Text(w->mLabName), "Crow");
  // Closed: it no longer follows the team.
  ui()->CloseWindow(w);
  // The closed window can still be read, so its label must keep the old amount.
  team->set_gold(5);
  EXPECT_EQ(Text(w->mLabGold), "1,234,567");
  EXPECT_TRUE(world.errors.empty()) << world.errors.front();
}

TEST_F(TeamWindowTest, ThePageShownSurvivesClosingAndTabsPlayTheirSound) {
  TeamWindow* w = OpenTeam();
  TakeSounds();
  ClickTab(w, TeamWndPage::system);
  EXPECT_EQ(w->page(), TeamWndPage::system);
  EXPECT_EQ(PageY(w, TeamWndPage::system), 0);
  EXPECT_EQ(PageY(w, TeamWndPage::info), TeamWindow::kHiddenPageY);
  EXPECT_TRUE(w->tabButton(TeamWndPage::system)->selectSpr->gameObject()->activeSelf());
  EXPECT_FALSE(w->tabButton(TeamWndPage::info)->selectSpr->gameObject()->activeSelf());
  ClickTab(w, TeamWndPage::system);  // the current tab: only the sound
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"page", "page"}));
  ui()->CloseWindow(w);
  Run(0.5);
  // The same window object comes back, which is how the chosen page survives.
  EXPECT_EQ(OpenTeam(), w);
  EXPECT_EQ(w->page(), TeamWndPage::system);
  EXPECT_EQ(PageY(w, TeamWndPage::system), 0);
}

TEST_F(TeamWindowTest, ShowingTheSettingsPlaysNothingAndWritesNothing) {
  // One setting is muted and the other is not, so two swapped switches would be noticed.
  GameSetting::SetBGMMute(true);
  GameSetting::SetSoundEffectMute(false);
  // The raw text of the file is compared later, so even a rewrite that changes a single value
  // shows. A file that does not exist yet reads as "missing" both times.
  std::string stored = engine::File::ReadAll(prefs).value_or("missing");
  TeamWindow* w = OpenTeam();
  TakeSounds();
  w->OnClickChangePage(TeamWndPage::system);
  EXPECT_FALSE(w->mTogMusic->value());
  EXPECT_TRUE(w->mTogSound->value());
  // The one sound is the tab's own. Setting the switches to their stored state must not add a
  // click.
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"page"});
  EXPECT_EQ(engine::File::ReadAll(prefs).value_or("missing"), stored);

  // The switch is the setting: on means not muted.
  w->mTogMusic->SetValue(true);
  EXPECT_FALSE(GameSetting::BGMMute());
  w->mTogSound->SetValue(false);
  EXPECT_TRUE(GameSetting::soundEffectMute());
}

TEST_F(TeamWindowTest, ShareMarksShowTheChannelsNotUsedYet) {
  MainGame::Instance()->SetServerCmd(false);
  // The flag is read digit by digit as a decimal number, and a 1 stands for a channel already
  // used. In 1010 the ones belong to qq and sina, so their marks are hidden while appstore and
  // wechat keep theirs.
  team->set_share_flag(1010);
  TeamWindow* w = OpenTeam();
  w->OnClickChangePage(TeamWndPage::system);
  using C = TeamWindow::CommentType;
  EXPECT_TRUE(w->shareFlag(C::appstore)->gameObject()->activeSelf());
  EXPECT_FALSE(w->shareFlag(C::qq)->gameObject()->activeSelf());
  EXPECT_TRUE(w->shareFlag(C::wechat)->gameObject()->activeSelf());
  EXPECT_FALSE(w->shareFlag(C::sina)->gameObject()->activeSelf());
  // Changed while the page is showing, so the marks must follow without reopening.
  team->set_share_flag(1111);
  EXPECT_FALSE(w->shareFlag(C::appstore)->gameObject()->activeSelf());
  EXPECT_TRUE(w->mTrShare->gameObject()->activeSelf());

  // While the server switches sharing off the panel hides; the rest of the page works.
  MainGame::Instance()->SetServerCmd(true);
  // Leaving the page and coming back shows it anew with the server's switch now on.
  w->OnClickChangePage(TeamWndPage::info);
  w->OnClickChangePage(TeamWndPage::system);
  EXPECT_FALSE(w->mTrShare->gameObject()->activeSelf());
  w->mTogMusic->SetValue(false);
  EXPECT_TRUE(GameSetting::BGMMute());
}

TEST_F(TeamWindowTest, TheStatisticsAskTheServerEachTimeAndShowItsPlayTimes) {
  TeamWindow* w = OpenTeam();
  // Opening the window may send requests of its own; clearing here leaves those of the statistics
  // page.
  requests.lines.clear();
  w->OnClickChangePage(TeamWndPage::data);
  EXPECT_EQ(requests.lines, std::vector<std::string>{"cQueryGameInfo"});
  std::int64_t now = 1700000000000;  // 2023-11-14 22:13:20
  // The daily average depends on the server's present, so it is fixed before any answer arrives.
  GameTime::SetCurrentServerTime(now);
  struct Case {
    std::int64_t ago;
    std::string start, perDay;
  };
  const std::int64_t hour = 3600000, day = 24 * hour;
  const Case cases[] = {
      // 10 days and 2 hours: 3300 s over 11 days.
      {10 * day + 2 * hour, "2023/11/4 20:13:20", "5m"},
      {5 * hour, "2023/11/14 17:13:20", "55m"},
      // A start after the server's present counts as today.
      {-3 * day, "2023/11/17 22:13:20", "55m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    // The answer carries the start time in milliseconds and the total play time in seconds. The
    // average divides by the whole days passed plus the current one: after 5 hours that is 1 day,
    // so 3300 s stays 55m.
    EventGenerator::FireEvent(GeneratorType::GameInfo, now - c.ago, std::int32_t{3300});
    EXPECT_EQ(Text(w->mLabStartTime), c.start);
    EXPECT_EQ(Text(w->mLabSumTime), "55m");
    EXPECT_EQ(Text(w->mLabPerTime), c.perDay);
  }
  ui()->CloseWindow(w);
  Run(0.5);
  OpenTeam();
  // The window reopened on the statistics page and asked again: one request for each time the page
  // was shown.
  EXPECT_EQ(requests.lines.size(), 2u);
}

TEST_F(TeamWindowTest, GivingUpAsksFirstAndNotDuringAutomaticCombat) {
  TeamWindow* w = OpenTeam();
  // Automatic combat blocks the action before the dialog stage, so a toast appears and there is
  // nothing to confirm.
  team->set_aotoCombat(true);
  w->OnClickKill();
  Run(0.2);
  EXPECT_EQ(Notices(), std::vector<std::string>{"notice 91"});
  EXPECT_EQ(Confirm(), nullptr);
  team->set_aotoCombat(false);
  requests.lines.clear();
  w->OnClickKill();
  Run(0.5);
  ConfirmWindow* confirm = Confirm();
  ASSERT_NE(confirm, nullptr);
  // The amount is taken from the team, so the test checks that it reaches the text and does not
  // depend on how it is worked out.
  EXPECT_EQ(confirm->mLabInfo->text(),
            "Give up for " + std::to_string(team->ziShaGold()) + " gold?");
  // Nothing may be sent until the player confirms.
  EXPECT_TRUE(requests.lines.empty());
  confirm->OnClickOk();
  EXPECT_EQ(requests.lines, std::vector<std::string>{"cTeamOver"});
}

TEST_F(TeamWindowTest, ClearingTheCacheRemovesTheBundlesAndTheVersionFileTwice) {
  // The folder and the version file are created first, otherwise their absence afterwards would
  // prove nothing.
  ASSERT_TRUE(engine::File::CreateDirectories(engine::BundleCache::folder()));
  fs::path version = assets.data() / "VersionNum.txt";
  ASSERT_TRUE(engine::File::WriteAtomic(version, "config/configpackage.bundle,1,1,x,0\n"));
  TeamWindow* w = OpenTeam();
  // The second round finds neither folder nor file, and clearing must still work without logging
  // an error.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    w->OnClickClear();
    Run(0.5);
    ASSERT_NE(Confirm(), nullptr);
    Confirm()->OnClickOk();
    Run(0.5);
    EXPECT_FALSE(fs::exists(version));
    EXPECT_FALSE(fs::exists(engine::BundleCache::folder()));
  }
  EXPECT_TRUE(world.errors.empty()) << world.errors.front();
}

TEST_F(TeamWindowTest, ButtonsLeadToTheirWindowsAndTipsExplainThePools) {
  MainGame::Instance()->SetServerCmd(false);  // the sharing buttons show
  TeamWindow* w = OpenTeam();
  TakeSounds();
  // A finger's tap on the middle of the template's button.
  auto tap = [&](const char* path) {
    // A failed assertion here leaves just this lambda, and the test goes on. The path is relative
    // to the window's transform.
    engine::Transform* button = w->transform()->Find(path);
    ASSERT_NE(button, nullptr) << path;
    // The tap lands at the button's projected screen position, so the button has to be reachable
    // there by the pointer, not merely present in the template.
    const engine::Vector3 at = ui()->uiCamera()->WorldToScreenPoint(button->position());
    engine::PointerInput::Press(0, {at.x, at.y});
    engine::PointerInput::Release(0, {at.x, at.y});
    Run(0.3);
  };
  // Each button asks for its window by name. The feature screens behind them are not built yet,
  // or (the naming, story and recharge screens) belong to a feature above this program: its
  // template is found, its class is not.
  struct Case {
    const char* button;
    std::string error;
  };
  const Case cases[] = {{"info/ReName", "Can not find the Component = NameInputWindow"},
                        {"info/HeadIcon", "Can not find the Component = HeadIconWindow"},
                        {"info/Handbook", "Can not find the Component = HandbookWindow"},
                        {"info/Story", "Can not find the Component = StoryWindow"},
                        {"info/Achievement", "Can not find the Component = AchievementWindow"},
                        {"info/Purchase", "Can not find the Component = PurchaseWindow"}};
  for (const Case& c : cases) {
    // Cleared before each tap so that the error found belongs to this button.
    world.errors.clear();
    tap(c.button);
    ASSERT_FALSE(world.errors.empty()) << c.button;
    EXPECT_EQ(world.errors.back(), c.error) << c.button;
  }
  struct Tips {
    const char* button;
    const char* title;
    const char* text;
  };
  // The pools and the team bonus icon explain themselves.
  for (const Tips& t :
       {Tips{"info/MpPool", "Mana pool", "Mana 30"}, Tips{"info/Naijiu", "Durability", "Pool 12"},
        Tips{"info/TeamBuff", "Durability", "Pool 12"}}) {
    tap(t.button);
    TipsWindow* tips = ui()->FindWindow<TipsWindow>();
    ASSERT_NE(tips, nullptr) << t.button;
    EXPECT_TRUE(tips->hasOpen()) << t.button;
    EXPECT_EQ(tips->mLabTitle->text(), t.title) << t.button;
    EXPECT_EQ(tips->mLabText->text(), t.text) << t.button;
    // A closed tips window is still found by FindWindow, so closing it here lets the next hasOpen
    // check prove a fresh opening.
    ui()->CloseWindow(tips, false);
    Run(0.3);
  }
  // Without a title: notice 67 instead of the title list; no QQ client: notice 95.
  tap("info/TitleButton");
  w->OnClickChangePage(TeamWndPage::system);
  Run(0.3);
  // Drops the sounds of the earlier taps and the page change, leaving the single click of the QQ
  // button.
  TakeSounds();
  tap("system/Share/QQ");
  std::vector<std::string> shown = Notices();
  // One toast may be showing while the other waits, so the order is not part of the check.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"notice 67", "notice 95"}));
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});
  tap("Close");
  Run(0.5);
  EXPECT_EQ(w->openState, GuiOpenState::Closed);
}

// One start of the client over a preferences file that outlives it.
class Start : public TeamWindowTest {
 public:
  // Makes the fixture usable as a plain object: the empty TestBody lets it be constructed, and the
  // using declarations open up the protected members. The test framework does not call SetUp or
  // TearDown on such an object, so it relies on the constructor and destructor.
  explicit Start(const fs::path& file) : TeamWindowTest(file) {}
  void TestBody() override {}
  using TeamWindowTest::OpenTeam;
  using TeamWindowTest::world;
};

TEST(TeamWindowRestartTest, TheMusicSwitchIsReadBackByTheNextStart) {
  // Declared before both starts, so the folder outlives them.
  engine::testing::TempFolder home;
  fs::path file = home.path() / "prefs.json";
  {
    // The block destroys the first start, which releases the preferences file, before the second
    // one opens it.
    Start first(file);
    TeamWindow* w = first.OpenTeam();
    w->OnClickChangePage(TeamWndPage::system);
    // Confirms that music is on with a fresh file, so switching it off is a real change.
    ASSERT_TRUE(w->mTogMusic->value());
    w->mTogMusic->SetValue(false);
    EXPECT_TRUE(GameSetting::BGMMute());
  }
  Start second(file);
  // Read before a window or sound manager exists, so the value can only come from the stored
  // preferences.
  EXPECT_TRUE(GameSetting::BGMMute());
  // The sound manager of the new start mutes its music, and the switch shows it off.
  auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioSourceManager>();
  ASSERT_NE(audio->layer(AudioLayer::BGM), nullptr);
  EXPECT_TRUE(audio->layer(AudioLayer::BGM)->mute);
  TeamWindow* w = second.OpenTeam();
  w->OnClickChangePage(TeamWndPage::system);
  EXPECT_FALSE(w->mTogMusic->value());
  // The sound switch was never touched, which shows that the two settings are stored separately.
  EXPECT_TRUE(w->mTogSound->value());
}

}  // namespace
}  // namespace varnos::testing
