// The login road's windows and a dialog drawn by the SDL back end, compared with their goldens
// (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no display can be had.
#include <optional>
#include <string>

#include "core/MainGame.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/TableReader.h"
#include "data/tables/TextRows.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Prefs.h"
#include "tests/ui/windows/GoldenWindowsTest.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

class WindowGoldenTest : public engine::testing::GoldenTest {
 protected:
  void SetUp() override {
    GoldenTest::SetUp();
    if (IsSkipped()) return;
    engine::GameObject* loop = engine::GameObject::Create("Loop");
    loop->AddComponent<testing::GoldenFrameDriver>();
    loader = loop->AddComponent<LoaderManager>();
    world->runtime.SetRootObject(loop);
    loader->LoadLanguage<GameLanguageTable>(
        TableReader::Read<GameLanguageTable>(
            R"({"itemList": [{"id": 9, "data": "Notice"}, {"id": 10, "data": "OK"},
                             {"id": 11, "data": "Cancel"},
                             {"id": 20, "data": "请选择服务器"}]})",
            "test"),
        &GameLanguageData::id);
    loader->LoadLanguage<GameNoticeTable>(
        TableReader::Read<GameNoticeTable>(
            R"({"itemList": [{"id": 1, "type": 2, "time": 5, "info": "Spend 30 gold?",
                              "titleStr": "", "okStr": "", "cancelStr": ""}]})",
            "test"),
        &GameNoticeData::id);
    GameNotice::Init();
  }

  // Lets the opening animations end, then draws a frame and compares it.
  void Shows(const std::string& golden) {
    world->Steps(60);
    Capture();
    EXPECT_GT(sdl->trianglesDrawn(), 0);
    Compare(golden);
  }

  LoaderManager* loader = nullptr;
};

// The login window shows the server page to a player with a stored account, and opens the
// register window's account page over itself for a new one.
TEST_F(WindowGoldenTest, LaunchAndLoginWindowsLookAsTheirGoldens) {
  struct Case {
    const char* golden;
    const char* window;
    bool storedAccount;
  };
  for (const Case& c :
       {Case{"launch_window", "LaunchWindow", false}, Case{"login_window", "LoginWindow", true},
        Case{"login_window_new_player", "LoginWindow", false}}) {
    SCOPED_TRACE(c.golden);
    engine::Prefs::DeleteAll();
    engine::CredentialStore::UseMemory();
    if (c.storedAccount) {
      MainGame::SetGameServerID("returning-player");
      MainGame::SetGameServerMima("its-password");
    }
    ASSERT_NE(UIManager::Instance()->OpenWindowByName(c.window, std::nullopt, false), nullptr);
    Shows(c.golden);
    UIManager::Instance()->DestoryWnds();
  }
}

TEST_F(WindowGoldenTest, AConfirmationDialogLooksAsItsGolden) {
  GameNotice::ShowConfrimWindow(1, nullptr, nullptr);
  Shows("confirm_dialog");
}

}  // namespace
}  // namespace varnos
