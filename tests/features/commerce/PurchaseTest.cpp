/*
 * Drives the purchase manager against a local store and a scripted server: a store callback
 * arrives, a request with its receipt goes out, and a dispatched verdict line ends the wait.
 * Results are recorded as text from the bus, and simulated time is run to just before and just
 * after each time limit. The last tests cover which transactions are saved and that one purchase
 * has to end before another begins. Store callbacks are usually followed by a world step before
 * their effect is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/commerce/PurchaseWindow.h"
#include "tests/features/commerce/CommerceTestSupport.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos::testing {
namespace {

using Result = PurchaseProductBuyResult;

class StorePurchaseTest : public CommerceTest {};

TEST_F(StorePurchaseTest, AStoreSuccessIsVerifiedByTheServerAndReportedOnTheBus) {
  auto& results = RecordBuyResults();
  ASSERT_TRUE(purchases->BuyProduct("gem.60"));
  auto* waiting = ui()->FindWindow<WaitForLoadingWindow>();
  ASSERT_NE(waiting, nullptr);
  // Half a second without an answer from the store leaves the first text in place.
  Run(0.5);
  EXPECT_EQ(waiting->mLabInfo->text(), "Waiting");
  EXPECT_EQ(purchases->mCurBuyID, "gem.60");
  // The store's answer comes by name, as the plug-in sends it.
  store->ReportBought("t-1", "gem.60");
  world.Step();
  const std::string receipt = engine::LocalStorePlugin::Receipt(store->storeKey, "t-1", "gem.60");
  // The first request comes from BuyProduct, the second from the store's success, carrying the
  // transaction id and its receipt.
  EXPECT_EQ(RequestsSince(0),
            (std::vector<std::string>{"cWeChatPay 1", "cRecharge t-1 " + receipt}));
  // The waiting window says the purchase is with the server.
  EXPECT_EQ(waiting->mLabInfo->text(), "Verifying");
  EXPECT_TRUE(iap->isRequstBuyProduct);
  Dispatch("sRecharge t-1 P-9 1");
  EXPECT_FALSE(iap->isRequstBuyProduct);
  // The success is reported under the id from the server's line, P-9, and not under the
  // transaction id t-1.
  EXPECT_EQ(results, std::vector<std::string>{"P-9 success"});
  EXPECT_EQ(engine::IapSDK::GetPurchaseTransactions()[0].result, VerifyPruchaseResult::pass);
  // No verify-fail follows: the verdict ended the wait.
  Run(31);
  EXPECT_EQ(results.size(), 1u);
}

// A result above zero passes and reports the server's id: 1 and 7 both give "P success". Zero or
// less fails and reports the transaction instead, so 0 gives "t3 fail" and -1 gives "t4 fail".
TEST_F(StorePurchaseTest, VerdictsAreByTheSignOfTheResult) {
  auto& results = RecordBuyResults();
  struct Case {
    const char* result;
    const char* reported;
  };
  int n = 0;
  for (const Case& c :
       {Case{"1", "P success"}, Case{"7", "P success"}, Case{"0", "fail"}, Case{"-1", "fail"}}) {
    // Gives t1 to t4, so no case meets a transaction that an earlier case has settled.
    const std::string tx = "t" + std::to_string(++n);
    store->ReportBought(tx, "gem.60");
    world.Step();
    Dispatch("sRecharge " + tx + " P " + c.result);
    const std::string expected =
        std::string(c.reported) == "fail" ? tx + " fail" : std::string(c.reported);
    EXPECT_EQ(results.back(), expected) << c.result;
  }
}

TEST_F(StorePurchaseTest,
       TheVerdictWaitIsThirtySecondsFromTheLastSuccessAndALateVerdictStillPasses) {
  auto& results = RecordBuyResults();
  // A success without a receipt sends nothing; the wait then reports verifyFail.
  iap->isRequstBuyProduct = true;
  store->Report("OnBuySuccess", "t-1");
  Run(29.9);
  EXPECT_EQ(results, std::vector<std::string>{});
  Run(0.2);
  // The text before the space is the id, which is empty here: the timeout does not name a
  // transaction.
  EXPECT_EQ(results, std::vector<std::string>{" verifyFail"});

  // A repeated transaction restarts the same wait: 30 seconds from the second callback.
  results.clear();
  store->ReportBought("t-2", "gem.60");
  Run(20);
  store->ReportBought("t-2", "gem.60");
  // 49 seconds after the first callback but 29 after the second. The next 1.2 seconds make it
  // 30.2, so the result shows that the wait was counted from the second.
  Run(29);
  EXPECT_TRUE(results.empty());
  Run(1.2);
  EXPECT_EQ(results, std::vector<std::string>{" verifyFail"});
  EXPECT_EQ(RequestsSince(0).size(), 1u);  // one "cRecharge" for t-2

  // The verdict for t-2 arrives late: it still passes.
  Dispatch("sRecharge t-2 P-2 1");
  // The timeout reported a failure without closing the transaction, so a verdict can still settle
  // it as passed.
  EXPECT_EQ(results.back(), "P-2 success");
  EXPECT_EQ(engine::IapSDK::GetPurchaseTransactions()[0].result, VerifyPruchaseResult::pass);
}

TEST_F(StorePurchaseTest, TheProductQueryWaitsTwentyFiveSeconds) {
  auto* window = Open<PurchaseWindow>();
  world.Step();
  store->products = {{"gem.60", "6", "Small", "60 gems"}};
  // Keeps the store silent, so the wait can end by its time limit alone: 24.9 seconds is inside
  // it, 25.1 is past it.
  store->answers = false;
  purchases->QueryProductList();
  EXPECT_EQ(store->calls.back(), "RequestProducts 4");
  EXPECT_TRUE(Waiting());
  EXPECT_FALSE(ui()->FindWindow<WaitForLoadingWindow>()->isBoxEnable());  // no blocking
  Run(24.9);
  EXPECT_TRUE(Waiting());
  Run(0.2);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(toasts.ids().back(), PurchaseWindow::kNoProductsNotice);

  // A list that arrives closes the wait without a notice, even an empty one.
  toasts.shown.clear();
  store->answers = true;
  for (auto products : {store->products, std::vector<engine::LocalStorePlugin::Product>{}}) {
    store->products = products;
    purchases->QueryProductList();
    EXPECT_TRUE(Waiting());
    world.Step();
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(engine::IapSDK::GetPurchaseProducts().size(), products.size());
    // Runs beyond the 25 second limit to show that the answer stopped the timer; otherwise the
    // notice would appear in toasts.
    Run(26);
  }
  EXPECT_TRUE(toasts.shown.empty());
  ui()->CloseWindow(window);
}

TEST_F(StorePurchaseTest, OnlyWaitingTransactionsAreSavedInTheClearablePart) {
  using T = engine::IapSDK::PurchaseTransaction;
  // One transaction in each state; of the three, the one with result none is expected in the save.
  engine::IapSDK::AddPurchaseTransaction(T{"t-wait", "r-wait", "", VerifyPruchaseResult::none, 0});
  engine::IapSDK::AddPurchaseTransaction(T{"t-pass", "r-pass", "P", VerifyPruchaseResult::pass, 0});
  engine::IapSDK::AddPurchaseTransaction(T{"t-fail", "r-fail", "", VerifyPruchaseResult::fail, 0});
  GameDataBase::saveOwner = [] { return GameDataBase::SaveOwner{7, 2}; };
  (*GameDataManager::saveCurPurchase)();
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  std::vector<std::string> saved;
  EXPECT_TRUE(GameDataBase::PBDeSerialize<NFMsg::Purchase>(
      "IapManager",
      [&](NFMsg::Purchase& p) {
        for (const auto& w : p.waits()) saved.push_back(w.transaction_id() + " " + w.verifystr());
      },
      true));
  EXPECT_EQ(saved, std::vector<std::string>{"t-wait r-wait"});
  // The same name read with the last argument false finds nothing, so the purchases went into one
  // of the two parts and not into both.
  EXPECT_FALSE(GameDataBase::PBDeSerialize<NFMsg::Purchase>("IapManager", nullptr, false));
}

TEST_F(StorePurchaseTest, ASecondPurchaseWaitsForTheFirstToEnd) {
  ASSERT_TRUE(purchases->BuyProduct("gem.60"));
  EXPECT_FALSE(purchases->BuyProduct("gem.320"));
  // A cancel is enough to end the first purchase; no verdict from the server is needed for it.
  store->Report("OnBuyCanceled", "");
  world.Step();
  EXPECT_TRUE(purchases->BuyProduct("gem.320"));
}

}  // namespace
}  // namespace varnos::testing
