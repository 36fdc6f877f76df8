/*
 * Plays a purchase flow twice over the same saved data. The first run reports three bought
 * transactions, settles one and saves; the second loads what was kept and has to resend it once a
 * user load has ended. The resent requests are read back at a loopback server, so the second half
 * needs a live connection before the load end is raised. Time and network traffic advance through
 * Steps, which the waiting loop calls by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/GameDataManager.h"
#include "features/commerce/CommerceFeature.h"
#include "features/commerce/IapManager.h"
#include "net/messages/LoadUserEndAck.h"
#include "net/messages/LoginMessages.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/GameObject.h"
#include "platform/sdk/StorePlugin.h"
#include "tests/data/LogCapture.h"
#include "tests/data/SaveTestSupport.h"
#include "tests/support/net/LoopbackGameServer.h"

namespace varnos::testing {
namespace {

// Two runs of the client over one data folder: purchases left unverified by the first are sent
// again, one "cRecharge" each, when the second's user load ends.
class PurchaseRestartTest : public SaveTest {
 protected:
  // The commerce feature and the store bridge of a run, with its purchase manager logged in.
  void StartRun() {
    engine::GameObject* root = engine::GameObject::Create(engine::LocalStorePlugin::kAddress);
    CommerceFeature::Install(*root);
    iap = root->AddComponent<engine::IapSDK>();
    manager = std::make_shared<IapManager>();
    manager->Init();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      world->Step();
      NetworkManager::Instance().Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  engine::IapSDK* iap = nullptr;
  std::shared_ptr<IapManager> manager;
  LogCapture quiet;
};

TEST_F(PurchaseRestartTest, WaitingPurchasesAreSentAgainAfterTheNextLoadEnd) {
  StartRun();
  auto* store = static_cast<engine::LocalStorePlugin*>(engine::StorePlugin::current());
  for (const char* tx : {"t-a", "t-b", "t-c"}) store->ReportBought(tx, "gem.60");
  world->Step();
  // The table still holds 3 transactions after this verdict; it is the save that leaves the
  // settled one out, so the next run finds 2.
  iap->OnRechargeAck("t-b", "P-b", true);  // settled before the run ends
  ASSERT_EQ(engine::IapSDK::GetPurchaseTransactions().size(), 3u);
  (*GameDataManager::saveCurPurchase)();
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  // The receipts are worked out here, while the first run's store and its storeKey are at hand,
  // and compared after the restart.
  const std::string receiptA = engine::LocalStorePlugin::Receipt(store->storeKey, "t-a", "gem.60");
  const std::string receiptC = engine::LocalStorePlugin::Receipt(store->storeKey, "t-c", "gem.60");

  Restart();
  // Lets go of the first manager before StartRun makes another; the assignment there would
  // otherwise construct the new one while the old is still alive.
  manager.reset();
  LoopbackGameServer server;
  StartRun();
  NetworkManager::Instance().ConncetToServer(LoopbackGameServer::host, server.port());
  // Gives up after 2000 steps of at least 2 ms, so a connection has four seconds or more to come
  // up.
  for (int i = 0; i < 2000 && !NetworkManager::Instance().Connected(); ++i) Steps(1);
  ASSERT_TRUE(NetworkManager::Instance().Connected());
  const auto table = engine::IapSDK::GetPurchaseTransactions();
  ASSERT_EQ(table.size(), 2u);
  Message::LoadUserEndAck end;
  LoginMessages::Instance().OnLoadUserEndAck(end);
  ASSERT_TRUE(server.WaitForMessages(2));
  std::vector<std::string> lines;
  for (const auto& m : server.messages()) {
    std::string line = m.tag;
    for (const auto& f : m.fields) line += " " + f;
    lines.push_back(line);
  }
  // The order counts as well: t-a before t-c, with t-b absent.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"cRecharge t-a " + receiptA, "cRecharge t-c " + receiptC}));
}

}  // namespace
}  // namespace varnos::testing
