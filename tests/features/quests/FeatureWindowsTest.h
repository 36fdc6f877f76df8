#pragma once

#include <string>

#include "data/GameDataManager.h"
#include "data/team/IGameNotice.h"
#include "data/team/TeamManager.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "tests/features/quests/RecordingNotice.h"
#include "tests/ui/windows/ServerWindowsTest.h"
#include "tests/ui/windows/WindowsTestSupport.h"

namespace varnos::testing {

// The feature windows over their real templates, with the registry's team state (the windows
// follow its change callbacks), the handlers of every message registered, a notice service that
// records, and a game server that records requests.
class FeatureWindowsTest : public ServerWindowsTest<WindowsTest> {
 protected:
  FeatureWindowsTest() {
    IGameNotice::SetCurrent(&notices);
    GameDataManager::NewManager()->InitGameData();
    MsgManager::Instance().InitMsg();
    Connect();
  }
  ~FeatureWindowsTest() override { NetworkManager::Instance().DisconnectToServer(); }

  TeamManager& Team() { return *TeamManager::Instance(); }
  void Dispatch(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }

  RecordingNotice notices;
};

}  // namespace varnos::testing
