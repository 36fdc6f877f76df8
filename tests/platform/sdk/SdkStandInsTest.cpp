/*
 * Exercises the store, key chain, cloud and share components without a real platform behind them.
 * Messages from the platform go into an inbox with an address, a method name and a text, and are
 * delivered during the world's Step, so nearly every test sends first, steps, and then looks at
 * the results. The store tests add a local store and record what the purchase bridge reports
 * through its hooks. Preferences and credentials are kept in memory, except where one test
 * switches to a file.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/base/CredentialStore.h"
#include "platform/base/Prefs.h"
#include "platform/objects/GameObject.h"
#include "platform/sdk/IapSDK.h"
#include "platform/sdk/LocalShareSDK.h"
#include "platform/sdk/NativeUtils.h"
#include "platform/sdk/PlatformInbox.h"
#include "platform/sdk/StorePlugin.h"
#include "tests/data/LogCapture.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

using Result = IapSDK::VerifyPruchaseResult;

// The world is a member and so exists before the constructor's body creates the root object in it.
// Both stores are switched to memory first, which gives each test its own start without files.
class SdkTest : public ::testing::Test {
 protected:
  SdkTest() {
    Prefs::UseMemory();
    CredentialStore::UseMemory();
    root = GameObject::Create("root");
  }
  testing::World world;
  GameObject* root = nullptr;
};

// Receives "Ping" under its address and counts what arrives.
class PingReceiver : public Component, public PlatformReceiver {
  ENGINE_COMPONENT(PingReceiver, Component)
 public:
  // May be changed after the component was added, as one test does. Awake has registered it by
  // then, so the inbox has to ask for the address later than Listen.
  std::string address = "root";
  std::vector<std::string> got;
  std::string PlatformAddress() const override { return address; }
  // The stored function refers to this object, which is why OnDestroy has to take it out of the
  // inbox.
  void ReflectPlatformMethods(PlatformMethods& m) override {
    m("Ping", [this](const std::string& t) { got.push_back(t); });
  }

 protected:
  void Awake() override { PlatformInbox::Current().Listen(*this, *this); }
  void OnDestroy() override { PlatformInbox::Current().Forget(*this); }
};

TEST_F(SdkTest, PlatformMessagesReachTheirReceiversByAddressAndMethodOnTheMainThread) {
  auto* first = root->AddComponent<PingReceiver>();
  auto* second = root->AddComponent<PingReceiver>();
  auto* elsewhere = GameObject::Create("other")->AddComponent<PingReceiver>();
  elsewhere->address = "other";
  PlatformInbox& inbox = PlatformInbox::Current();
  // Sends from another thread to show that SendMessage only queues. The join makes sure that all
  // three messages are waiting before the checks start.
  std::thread platform([&inbox] {
    inbox.SendMessage("root", "Ping", "from the store's thread");
    inbox.SendMessage("root", "Pong", "nobody offers it");
    inbox.SendMessage("nowhere", "Ping", "nobody lives there");
  });
  platform.join();
  EXPECT_TRUE(first->got.empty());  // only in the frame's inbox step
  // Opened before the Step because the warnings are written on delivery, not when a message is
  // sent.
  varnos::testing::LogCapture log;
  world.Step();
  EXPECT_EQ(first->got, std::vector<std::string>{"from the store's thread"});
  // Two receivers share the address, and each gets the message.
  EXPECT_EQ(second->got, first->got);
  EXPECT_TRUE(elsewhere->got.empty());
  // One warning for the message, although two receivers at that address lack the method.
  EXPECT_EQ(log.Count(LogType::Warning, "takes 'Pong'"), 1u);
  EXPECT_EQ(log.Count(LogType::Warning, "nobody at 'nowhere'"), 1u);
  // A destroyed receiver is forgotten.
  Object::DestroyImmediate(second);
  // The remaining receiver must still be served after its neighbour is gone.
  inbox.SendMessage("root", "Ping", "again");
  world.Step();
  EXPECT_EQ(first->got.size(), 2u);
}

// Puts the local store in place before the bridge is created, then collects the bridge's output in
// plain lists. The verify and pay hooks are static, so each fixture installs its own again; one
// test even sets the pay hook to null.
class StoreBridgeTest : public SdkTest {
 protected:
  StoreBridgeTest() {
    StorePlugin::SetCurrent(&store);
    // The store answers the root object by its name.
    iap = GameObject::Create(LocalStorePlugin::kAddress)->AddComponent<IapSDK>();
    IapSDK::requstVerify = [this](const std::string& id, const std::string& receipt) {
      verify.push_back(id + " " + receipt);
    };
    IapSDK::payProduct = [this](const std::string& id) { paid.push_back(id); };
    // Called once per settled transaction with an id and the verdict, kept here as short text such
    // as "p9 pass".
    iap->actionVerifyPruchaseResult.Add([this](const std::string& id, bool ok) {
      verdicts.push_back(id + (ok ? " pass" : " fail"));
    });
    iap->actionBuyResult.Add([this](IapSDK::PurchaseProductBuyResult r) { buys.push_back(r); });
    iap->actionGetProductList.Add(
        [this](const std::vector<IapSDK::PurchaseProduct>& list) { lists.push_back(list.size()); });
  }
  LocalStorePlugin store;
  IapSDK* iap = nullptr;
  std::vector<std::string> verify, verdicts, paid;
  std::vector<IapSDK::PurchaseProductBuyResult> buys;
  // Holds just the number of products in each reported list.
  std::vector<std::size_t> lists;
};

TEST_F(StoreBridgeTest, ProductListsAreReadInWholeGroupsOfFour) {
  store.products = {{"gem.small", "6", "Small", "A few gems"}, {"gem.big", "30", "Big", "Many"}};
  // The answer follows the order of the request and leaves out the unknown id, so gem.big comes
  // first although the store lists it second.
  iap->RequstProductInfo({"gem.big", "gem.small", "gem.none"});
  world.Step();
  ASSERT_EQ(lists, std::vector<std::size_t>{2});
  EXPECT_EQ(IapSDK::GetPurchaseProducts()[0].productIdentifier, "gem.big");
  EXPECT_EQ(IapSDK::GetPurchaseProducts()[1].localizedDescription, "A few gems");
  // Fields are separated by tabs, four to a product. Nine fields make two products and one left
  // over; two fields make none. Empty fields count, so "a", "1" and two blanks are one whole
  // product.
  struct Case {
    const char* text;
    std::size_t products;
  };
  varnos::testing::LogCapture log;
  for (const Case& c :
       {Case{"a\t1\tA\tx\tb\t2\tB\ty\tc", 2}, Case{"", 0}, Case{"a\t1\t\t", 1}, Case{"a\t1", 0}}) {
    // Replaces the store's raw answer. The store has no product "a", so whatever is counted comes
    // from this text.
    store.listText = c.text;
    iap->RequstProductInfo({"a"});
    world.Step();
    EXPECT_EQ(lists.back(), c.products) << c.text;  // an empty list is reported too
  }
  // From the nine-field and the two-field text; the empty one has nothing left over.
  EXPECT_EQ(log.Count(LogType::Warning, "trailing fields"), 2u);
}

TEST_F(StoreBridgeTest, ABoughtProductIsVerifiedOnceAndItsReceiptNeverLogged) {
  varnos::testing::LogCapture log;
  // Reaches the pay hook within the call, and the flag stays up while the purchase is open.
  iap->RequstBuyProduct("gem.small");
  EXPECT_EQ(paid, std::vector<std::string>{"gem.small"});
  EXPECT_TRUE(iap->isRequstBuyProduct);
  store.ReportBought("t1", "gem.small");
  EXPECT_TRUE(verify.empty());  // the store answers in a later frame
  world.Step();
  // The receipt is computed from the store's key, the transaction and the product, so the test can
  // work out the same text by itself.
  const std::string receipt = LocalStorePlugin::Receipt(store.storeKey, "t1", "gem.small");
  EXPECT_EQ(verify, std::vector<std::string>{"t1 " + receipt});
  EXPECT_TRUE(iap->isRequstBuyProduct);  // until the verdict
  // The same transaction again, an answer without a receipt, a cancel: nothing more is sent.
  for (auto [callback, text] : {std::pair{"OnBuySuccess", "t1\t" + receipt},
                                {"OnBuySuccess", std::string("t2")},
                                {"OnBuySuccess", std::string("\treceipt")},
                                {"OnBuyCanceled", std::string()}}) {
    // Raised again in each round, because each of these answers has to lower it on its own.
    iap->isRequstBuyProduct = true;
    store.Report(callback, text);
    world.Step();
    EXPECT_FALSE(iap->isRequstBuyProduct) << callback << " " << text;
  }
  // Still the single request from the start: the repeated t1 was recognised, and the two
  // incomplete answers were not sent.
  EXPECT_EQ(verify.size(), 1u);
  using R = IapSDK::PurchaseProductBuyResult;
  // A success is reported even for the repeat and the incomplete answers; the last entry is the
  // cancel.
  EXPECT_EQ(buys, (std::vector<R>{R::success, R::success, R::success, R::success, R::canceled}));
  // One for the text without a receipt and one for the text with an empty transaction id.
  EXPECT_EQ(log.Count(LogType::Error, "no transaction id and receipt"), 2u);
  for (const auto& r : log.records) EXPECT_EQ(r.message.find(receipt), std::string::npos);
  // Once for the first delivery and once for the repeat.
  EXPECT_EQ(log.Count(LogType::Log, "OnBuySuccess proivideContent : t1"), 2u);

  // Without a payment road the purchase fails at once.
  IapSDK::payProduct = nullptr;
  // Emptied so that the error counted below belongs to this purchase. No Step is needed, since the
  // failure is reported inside the call.
  log.records.clear();
  iap->RequstBuyProduct("gem.big");
  EXPECT_FALSE(iap->isRequstBuyProduct);
  EXPECT_EQ(buys.back(), R::fail);
  EXPECT_EQ(log.Count(LogType::Error, "no payment road"), 1u);
}

TEST_F(StoreBridgeTest, VerdictsSettleAWaitingTransactionOnce) {
  // Leaves t1 recorded and waiting for its verdict.
  store.ReportBought("t1", "gem.small");
  world.Step();
  iap->isRequstBuyProduct = true;
  // The first verdict lowers the flag, stores the purchase id and raises the event.
  iap->OnRechargeAck("t1", "p9", true);
  EXPECT_FALSE(iap->isRequstBuyProduct);
  // A repeat, a late contrary verdict and an unknown id must all change nothing; otherwise a
  // purchase could be settled twice.
  iap->OnRechargeAck("t1", "p9", true);
  iap->OnRechargeAck("t1", "", false);
  iap->OnRechargeAck("nope", "", false);
  EXPECT_EQ(verdicts, std::vector<std::string>{"p9 pass"});
  EXPECT_EQ(IapSDK::GetPurchaseTransactions()[0].result, Result::pass);
  EXPECT_EQ(IapSDK::GetPurchaseTransactions()[0].purchase_id, "p9");
  // A verdict reaches the bridge by name too.
  PlatformInbox::Current().SendMessage("MainGame", "OnVerifyPruchaseSuccess", "malformed");
  // In place before the Step, which is when the malformed text is read and rejected.
  varnos::testing::LogCapture log;
  world.Step();
  EXPECT_EQ(log.Count(LogType::Error, "VerifyPruchase param error!"), 1u);

  // No receipt, so there is nothing to verify and the transaction will be closed as failed.
  IapSDK::AddPurchaseTransaction({"t2", "", "", Result::none, 0});
  IapSDK::AddPurchaseTransaction({"t3", "r3", "", Result::none, 0});
  IapSDK::AddPurchaseTransaction({"t3", "other", "", Result::none, 0});  // kept as it was
  verify.clear();
  // Goes over the stored transactions: t1 is settled and skipped, t2 fails for lack of a receipt,
  // and t3 is sent again with its first receipt, r3.
  iap->HandleUnFinishPurchase();
  EXPECT_EQ(verify, std::vector<std::string>{"t3 r3"});
  EXPECT_EQ(IapSDK::GetPurchaseTransactions()[1].result, Result::fail);
  // With no purchase id to show, the event names the transaction itself, where the pass above
  // named p9.
  iap->OnRechargeAck("t3", "", false);
  EXPECT_EQ(verdicts.back(), "t3 fail");
}

TEST_F(SdkTest, KeyChainValuesLiveInTheCredentialStoreNotThePreferences) {
  auto* native = root->AddComponent<NativeUtils>();
  std::vector<std::string> answers;
  NativeUtils::actionKeyChainValue.Add(
      [&](const std::string& k, const std::string& v) { answers.push_back(k + "=" + v); });
  // A missing value is answered too, with empty text, so a caller waiting for the event is not
  // left hanging.
  native->GetKeyChainValue("account");
  native->SetKeyChainValue("account", "secret");
  native->GetKeyChainValue("account");
  EXPECT_EQ(answers, (std::vector<std::string>{"account=", "account=secret"}));
  EXPECT_FALSE(Prefs::HasKey("account"));
  // Entries are stored under a prefix, so a direct look into the store has to add it.
  EXPECT_EQ(CredentialStore::Get(std::string(NativeUtils::kKeyChainPrefix) + "account"), "secret");
  // Only the exact lower-case "yes" counts as valid. The last round leaves the flag false, which
  // the message further down relies on.
  for (auto [text, valid] : {std::pair{"yes", true}, {"YES", false}, {"no", false}}) {
    native->OnCloudVaild(text);
    EXPECT_EQ(NativeUtils::cloudVaild(), valid) << text;
  }
  // The three key chain calls; OnCloudVaild is an answer from the platform and is not counted.
  EXPECT_EQ(native->calls.size(), 3u);
  // The platform's callbacks arrive by name.
  bool changed = false;
  NativeUtils::actionBindingSuccess.Add([&changed] { changed = true; });
  PlatformInbox::Current().SendMessage("root", "OnCloudVaild", "yes");
  PlatformInbox::Current().SendMessage("root", "OnCloudDataChanged", "");
  // Both messages are delivered in this one frame.
  world.Step();
  EXPECT_TRUE(NativeUtils::cloudVaild());
  EXPECT_TRUE(changed);
  native->SetCloudValue("slot", "7");
  native->GetCloudValue("slot");
  // Cloud values, unlike the key chain, do go to the preferences, under the plain key.
  EXPECT_EQ(Prefs::GetString("slot", ""), "7");

  // Deleting takes the entry, and only that one, out of the store's file.
  testing::TempFolder dir;
  CredentialStore::UseFile(dir / "credentials.json");
  native->SetKeyChainValue("account", "secret");
  native->SetKeyChainValue("other", "kept");
  native->DeleteKeyChainValue("account");
  // Deleting a key that was never set must leave the other entries alone.
  native->DeleteKeyChainValue("never-set");
  CredentialStore::UseFile(dir / "credentials.json");  // read back as the next run would
  native->GetKeyChainValue("account");
  EXPECT_EQ(answers.back(), "account=");
  EXPECT_FALSE(CredentialStore::Has(std::string(NativeUtils::kKeyChainPrefix) + "account"));
  EXPECT_EQ(CredentialStore::Get(std::string(NativeUtils::kKeyChainPrefix) + "other"), "kept");
  // Leaves the file before the temporary folder goes out of scope.
  CredentialStore::UseMemory();
}

TEST_F(SdkTest, ShareResultsArriveOnTheMainThreadFromTheScript) {
  auto* share = root->AddComponent<LocalShareSDK>();
  share->installedClients = {ShareSDK::PlatformType::WeChat};
  EXPECT_TRUE(share->IsClientValid(ShareSDK::PlatformType::WeChat));
  EXPECT_FALSE(share->IsClientValid(ShareSDK::PlatformType::QQ));
  std::vector<std::string> results;
  // Makes a handler for each kind. The kind is captured by value because it is a parameter that
  // ends when this returns; the list is captured by reference so that both handlers fill the same
  // one.
  auto record = [&](const char* kind) {
    return [&results, kind](int, ShareSDK::ResponseState s, ShareSDK::PlatformType p,
                            const std::map<std::string, std::string>& r) {
      results.push_back(std::string(kind) + " " + EnumName(s) + " " + EnumName(p) + " " +
                        (r.contains("error_code") ? r.at("error_code") : ""));
    };
  };
  share->shareHandler = record("share");
  share->authHandler = record("auth");
  // One scripted answer for two requests: the first takes it, and the second, finding none left,
  // succeeds.
  share->script = {{ShareSDK::ResponseState::Fail, {{"error_code", "7"}}}};
  ShareSDK::ShareContent content;
  content.title = "title";
  const int first = share->ShowShareContent(ShareSDK::PlatformType::SinaWeibo, content);
  const int second = share->Authorize(ShareSDK::PlatformType::QZone);
  // Each request has its own number, so answers can be told apart.
  EXPECT_NE(first, second);
  EXPECT_TRUE(results.empty());
  world.Step();
  // In the order of the requests. The success carries no error code, which leaves the trailing
  // space.
  EXPECT_EQ(results, (std::vector<std::string>{"share Fail SinaWeibo 7", "auth Success QZone "}));
  EXPECT_EQ(share->lastContent.title, "title");
  // The two client checks are counted along with the share and the authorization.
  EXPECT_EQ(share->calls.size(), 4u);
}

}  // namespace
}  // namespace engine
