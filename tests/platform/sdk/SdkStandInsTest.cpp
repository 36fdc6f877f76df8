#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/CredentialStore.h"
#include "platform/base/Prefs.h"
#include "platform/objects/GameObject.h"
#include "platform/sdk/IapSDK.h"
#include "platform/sdk/LocalShareSDK.h"
#include "platform/sdk/NativeUtils.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

using Result = IapSDK::VerifyPruchaseResult;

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

TEST_F(SdkTest, PurchasesAreAnsweredThroughTheInboxAndVerifiedOnce) {
  auto* iap = root->AddComponent<IapSDK>();
  EXPECT_EQ(IapSDK::Instance(), iap);
  std::vector<std::string> verify, verdicts;
  std::vector<IapSDK::PurchaseProductBuyResult> buys;
  iap->onRequstVerify.Add([&](const std::string& id, const std::string& receipt) {
    verify.push_back(id + " " + receipt);
  });
  iap->actionVerifyPruchaseResult.Add(
      [&](const std::string& id, bool ok) { verdicts.push_back(id + (ok ? " pass" : " fail")); });
  iap->actionBuyResult.Add([&](IapSDK::PurchaseProductBuyResult r) { buys.push_back(r); });

  iap->script = {
      {"OnBuySuccess", "t1\treceipt-1"}, {"OnBuySuccess", "t1\treceipt-1"}, {"OnBuyCanceled", ""}};
  iap->RequstBuyProduct("gem.small");
  EXPECT_TRUE(iap->isRequstBuyProduct);
  EXPECT_TRUE(verify.empty());  // the store answers in a later frame
  world.Step();
  EXPECT_EQ(verify, std::vector<std::string>{"t1 receipt-1"});
  EXPECT_TRUE(iap->isRequstBuyProduct);  // until the verdict
  iap->RequstBuyProduct("gem.small");    // the same transaction again: not sent twice
  world.Step();
  EXPECT_EQ(verify.size(), 1u);
  EXPECT_FALSE(iap->isRequstBuyProduct);
  iap->RequstBuyProduct("gem.big");
  world.Step();
  EXPECT_EQ(buys, (std::vector<IapSDK::PurchaseProductBuyResult>{
                      IapSDK::PurchaseProductBuyResult::success,
                      IapSDK::PurchaseProductBuyResult::success,
                      IapSDK::PurchaseProductBuyResult::canceled}));

  // Verdicts: a success passes once; a failure of a passed or unknown id changes nothing.
  iap->isRequstBuyProduct = true;
  iap->OnRechargeAck("t1", "p9", true);
  EXPECT_FALSE(iap->isRequstBuyProduct);
  iap->OnRechargeAck("t1", "p9", true);
  iap->OnRechargeAck("t1", "", false);
  iap->OnRechargeAck("nope", "", false);
  EXPECT_EQ(verdicts, std::vector<std::string>{"p9 pass"});
  EXPECT_EQ(IapSDK::GetPurchaseTransactions()[0].result, Result::pass);
  EXPECT_EQ(IapSDK::GetPurchaseTransactions()[0].purchase_id, "p9");

  IapSDK::AddPurchaseTransaction({"t2", "", "", Result::none, 0});
  IapSDK::AddPurchaseTransaction({"t3", "r3", "", Result::none, 0});
  IapSDK::AddPurchaseTransaction({"t3", "other", "", Result::none, 0});  // kept as it was
  verify.clear();
  iap->HandleUnFinishPurchase();
  EXPECT_EQ(verify, std::vector<std::string>{"t3 r3"});
  EXPECT_EQ(IapSDK::GetPurchaseTransactions()[1].result, Result::fail);
  iap->OnRechargeAck("t3", "", false);
  EXPECT_EQ(verdicts.back(), "t3 fail");
  EXPECT_EQ(iap->calls.front(), "RequstBuyProduct gem.small");
}

TEST_F(SdkTest, KeyChainValuesLiveInTheCredentialStoreNotThePreferences) {
  auto* native = root->AddComponent<NativeUtils>();
  std::vector<std::string> answers;
  NativeUtils::actionKeyChainValue.Add(
      [&](const std::string& k, const std::string& v) { answers.push_back(k + "=" + v); });
  native->GetKeyChainValue("account");
  native->SetKeyChainValue("account", "secret");
  native->GetKeyChainValue("account");
  EXPECT_EQ(answers, (std::vector<std::string>{"account=", "account=secret"}));
  EXPECT_FALSE(Prefs::HasKey("account"));
  EXPECT_EQ(CredentialStore::Get(std::string(NativeUtils::kKeyChainPrefix) + "account"), "secret");
  for (auto [text, valid] : {std::pair{"yes", true}, {"YES", false}, {"no", false}}) {
    native->OnCloudVaild(text);
    EXPECT_EQ(NativeUtils::iCloudVaild(), valid) << text;
  }
  EXPECT_EQ(native->calls.size(), 3u);

  // Deleting takes the entry, and only that one, out of the store's file.
  testing::TempFolder dir;
  CredentialStore::UseFile(dir / "credentials.json");
  native->SetKeyChainValue("account", "secret");
  native->SetKeyChainValue("other", "kept");
  native->DeleteKeyChainValue("account");
  native->DeleteKeyChainValue("never-set");
  CredentialStore::UseFile(dir / "credentials.json");  // read back as the next run would
  native->GetKeyChainValue("account");
  EXPECT_EQ(answers.back(), "account=");
  EXPECT_FALSE(CredentialStore::Has(std::string(NativeUtils::kKeyChainPrefix) + "account"));
  EXPECT_EQ(CredentialStore::Get(std::string(NativeUtils::kKeyChainPrefix) + "other"), "kept");
  CredentialStore::UseMemory();
}

TEST_F(SdkTest, ShareResultsArriveOnTheMainThreadFromTheScript) {
  auto* share = root->AddComponent<LocalShareSDK>();
  share->installedClients = {ShareSDK::PlatformType::WeChat};
  EXPECT_TRUE(share->IsClientValid(ShareSDK::PlatformType::WeChat));
  EXPECT_FALSE(share->IsClientValid(ShareSDK::PlatformType::QQ));
  std::vector<std::string> results;
  auto record = [&](const char* kind) {
    return [&results, kind](int, ShareSDK::ResponseState s, ShareSDK::PlatformType p,
                            const std::map<std::string, std::string>& r) {
      results.push_back(std::string(kind) + " " + EnumName(s) + " " + EnumName(p) + " " +
                        (r.contains("error_code") ? r.at("error_code") : ""));
    };
  };
  share->shareHandler = record("share");
  share->authHandler = record("auth");
  share->script = {{ShareSDK::ResponseState::Fail, {{"error_code", "7"}}}};
  ShareSDK::ShareContent content;
  content.title = "title";
  const int first = share->ShowShareContent(ShareSDK::PlatformType::SinaWeibo, content);
  const int second = share->Authorize(ShareSDK::PlatformType::QZone);
  EXPECT_NE(first, second);
  EXPECT_TRUE(results.empty());
  world.Step();
  EXPECT_EQ(results, (std::vector<std::string>{"share Fail SinaWeibo 7", "auth Success QZone "}));
  EXPECT_EQ(share->lastContent.title, "title");
  EXPECT_EQ(share->calls.size(), 4u);
}

}  // namespace
}  // namespace engine
