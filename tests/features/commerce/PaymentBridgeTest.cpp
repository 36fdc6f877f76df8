#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/commerce/BillingPayManager.h"
#include "features/commerce/PayAppBridge.h"
#include "features/commerce/PurchaseWindow.h"
#include "platform/ui/TextLabel.h"
#include "tests/data/LogCapture.h"
#include "tests/features/commerce/CommerceTestSupport.h"
#include "ui/notice/TipsWindow.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos::testing {
namespace {

class PaymentBridgeTest : public CommerceTest {
 protected:
  // The tips dialog shown, as "title/text" language ids; empty when none is open.
  std::string Tips() {
    auto* tips = ui()->FindWindow<TipsWindow>();
    // A window can still be found after it was closed, so being found is not enough to count as
    // shown.
    if (!tips || !tips->hasOpen()) return "";
    return tips->mLabTitle->text() + "/" + tips->mLabText->text();
  }
  PurchaseWindow* OpenRecharge() {
    auto* w = Open<PurchaseWindow>();
    Run(0.5);
    return w;
  }
};

TEST_F(PaymentBridgeTest, AProductCellPaysThroughThePaymentAppAndTheServerConfirms) {
  // These two texts are the title and the body of the success dialog, which Tips() then reads as
  // "Pay/Paid".
  texts.texts[177] = "Pay";
  texts.texts[180] = "Paid";
  PurchaseWindow* w = OpenRecharge();
  ASSERT_EQ(w->mListPurchaseItemUI.size(), 3u);  // four rows, three cells
  PurchaseItemUI* second = w->mListPurchaseItemUI[1].get();
  EXPECT_EQ(second->mLabName->text(), "Pack 2");
  EXPECT_EQ(second->mLabMoney->text(), "320");
  EXPECT_EQ(second->mLabPrice->text(), "¥ 30");
  TapOn(second->transform());
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});
  EXPECT_TRUE(Waiting());
  EXPECT_TRUE(ui()->FindWindow<WaitForLoadingWindow>()->isBoxEnable());
  EXPECT_EQ(RequestsSince(0), std::vector<std::string>{"cWeChatPay 2"});
  EXPECT_EQ(payApp->calls.front(),
            std::string("CreateApi ") + PayAppBridge::kDefaultAppId + " checked");

  Dispatch("sWeChatPay app part prepay pkg nonce 1700000000 sig");
  // The wait ends when the parameters arrive, not when the payment does: from here the player is
  // in the payment app.
  EXPECT_FALSE(Waiting());
  ASSERT_EQ(payApp->requests.size(), 1u);
  const auto& r = payApp->requests[0];
  EXPECT_EQ(
      (std::vector<std::string>{r.appId, r.partnerId, r.prepayId, r.packageValue, r.nonceStr,
                                r.timeStamp, r.sign}),
      (std::vector<std::string>{"app", "part", "prepay", "pkg", "nonce", "1700000000", "sig"}));
  // The app answers the window by name once the player has paid.
  world.Step();
  // The app's word is not taken as proof of payment. It just makes the client ask the server, and
  // the dialog waits for that answer.
  EXPECT_EQ(RequestsSince(1), std::vector<std::string>{"cWeChatPayAward"});
  // An answer of 2 shows no dialog; 1 is the one that reports the payment.
  Dispatch("sWeChatPayAward 2");
  EXPECT_EQ(Tips(), "");
  Dispatch("sWeChatPayAward 1");
  EXPECT_EQ(Tips(), "Pay/Paid");
}

// The payment app's API is made once per run: each case is a run of its own.
struct AppCase {
  const char* what;
  bool available, installed, signatureValid, supported;
  const char* tips;
};

class PayAppRefusalTest : public PaymentBridgeTest,
                          public ::testing::WithParamInterface<AppCase> {};

// Each case spoils one property and leaves the others good, so the tips can be put down to that
// property. A forged app gets the same text as a missing one.
TEST_P(PayAppRefusalTest, AMissingForgedOrOldAppShowsItsTipsAndSendsNothing) {
  const AppCase& c = GetParam();
  texts.texts[177] = "Pay";
  texts.texts[188] = "No app";
  texts.texts[189] = "Too old";
  payApp->available = c.available;
  payApp->installed = c.installed;
  payApp->signatureValid = c.signatureValid;
  payApp->supported = c.supported;
  // Pay is called directly here, without BuyProduct, so the flag of a running purchase is set by
  // hand to show that the refusal clears it.
  iap->isRequstBuyProduct = true;
  PayAppBridge::Pay(1);
  EXPECT_EQ(Tips(), c.tips);
  EXPECT_FALSE(Waiting());
  EXPECT_FALSE(iap->isRequstBuyProduct);  // the purchase ended
  EXPECT_TRUE(RequestsSince(0).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Apps, PayAppRefusalTest,
    ::testing::Values(AppCase{"no API", false, true, true, true, "Pay/No app"},
                      AppCase{"not installed", true, false, true, true, "Pay/No app"},
                      AppCase{"forged", true, true, false, true, "Pay/No app"},
                      AppCase{"too old", true, true, true, false, "Pay/Too old"}),
    [](const ::testing::TestParamInfo<AppCase>& param) {
      std::string name = param.param.what;
      // Test names may hold letters and digits only, so "no API" becomes "noAPI".
      std::erase(name, ' ');
      return name;
    });

TEST_F(PaymentBridgeTest, EveryEndingOfAPaymentLetsTheNextPurchaseStart) {
  struct Case {
    const char* what;
    std::function<void()> end;
  };
  const Case cases[] = {
      {"cancelled in the app",
       [this] {
         // The app's result reaches the client during the step, so the purchase can't end before
         // it.
         payApp->resultCode = -2;
         Dispatch("sWeChatPay a b c d e f g");
         world.Step();
       }},
      {"refused by the server",
       [this] {
         Dispatch("sWeChatPay a b c d e f g");
         world.Step();
         Dispatch("sWeChatPayAward 0");
       }},
      {"not handed to the app",
       [this] {
         // Handing over fails at once and no answer will follow, so this purchase has to end
         // inside the dispatch, without a step or a timeout.
         payApp->sendAnswer = false;
         payApp->answers = false;
         Dispatch("sWeChatPay a b c d e f g");
       }},
      {"no pay parameters", [this] { Run(30.5); }},
      {"no confirmation",
       [this] {
         // The app reports success but the server never confirms, so it is the confirmation wait
         // that runs out here, not the one for the parameters.
         Dispatch("sWeChatPay a b c d e f g");
         Run(30.5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Earlier cases change the payment app's behaviour, so it is put back before each purchase.
    payApp->resultCode = 0;
    payApp->sendAnswer = true;
    payApp->answers = true;
    ASSERT_TRUE(purchases->BuyProduct("gem.60"));
    // A second purchase is refused while one is running. That makes the successful BuyProduct of
    // the next round proof that the case before it really ended.
    EXPECT_FALSE(purchases->BuyProduct("gem.60"));
    c.end();
    EXPECT_FALSE(iap->isRequstBuyProduct);
    EXPECT_FALSE(PayAppBridge::waitingForParams());
    EXPECT_FALSE(PayAppBridge::waitingForConfirm());
  }
  // A store product the purchase table does not sell fails at once.
  auto& results = RecordBuyResults();
  // The call is accepted and returns true; the failure comes through the result callback, before
  // any time has passed.
  ASSERT_TRUE(purchases->BuyProduct("gem.unknown"));
  EXPECT_EQ(results, std::vector<std::string>{"gem.unknown fail"});
  EXPECT_FALSE(iap->isRequstBuyProduct);
}

TEST_F(PaymentBridgeTest, PayParametersThatNeverComeCloseTheWaitWithANotice) {
  OpenRecharge();
  PayAppBridge::Pay(3);
  EXPECT_TRUE(Waiting());
  // 29.5 seconds are inside the wait, and one more second passes its end at 30.
  Run(29.5);
  EXPECT_TRUE(Waiting());
  Run(1);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(toasts.ids().back(), PayAppBridge::kNoAnswerNotice);
  // Parameters arriving after the wait start no payment.
  Dispatch("sWeChatPay a b c d e f g");
  EXPECT_TRUE(payApp->requests.empty());
  EXPECT_EQ(log.Count(engine::LogType::Error, "no payment waits for them"), 1u);
}

TEST_F(PaymentBridgeTest, ABillingPurchaseSendsTheSignedPurchaseAndFinishesOnlyWhenVerified) {
  BillingPayManager& billingPay = BillingPayManager::Instance();
  billingPay.initBillingPay();
  // Starting billing twice is harmless: the list of calls below holds a single "Init".
  billingPay.initBillingPay();
  billingPay.requestBillingPay("gem.60");
  EXPECT_TRUE(Waiting());
  EXPECT_EQ(RequestsSince(0), std::vector<std::string>{"cGooglePay"});
  // The store is asked for the purchase once the server has issued a pay key, and that key comes
  // back inside the signed data.
  Dispatch("sGooglePay KEY-1");
  EXPECT_FALSE(Waiting());
  world.Step();  // the plug-in reports the signed purchase by name
  const std::string data = "gem.60,KEY-1,order.1";
  // The signature is worked out here from the same store key and data, so the request is compared
  // with a real signature and not just with some text.
  const std::string sign = engine::LocalBillingPlugin::Sign(billing->storeKey, data);
  EXPECT_EQ(RequestsSince(1),
            std::vector<std::string>{"cGooglePayAward KEY-1 " + data + " " + sign});
  Dispatch("sGooglePayAward 0");
  EXPECT_TRUE(billing->finished.empty());  // a refusal leaves the purchase unfinished
  // The refused purchase can still be verified later: the same one passes now and is finished
  // without being bought again.
  Dispatch("sGooglePayAward 1");
  EXPECT_EQ(billing->finished, std::vector<std::string>{"gem.60"});
  EXPECT_EQ(billing->calls,
            (std::vector<std::string>{"Init", "Purchase gem.60", "VerifiedPurchase refused",
                                      "VerifiedPurchase passed"}));
  // Nothing secret reaches a log line: not the pay key, the data or the signature.
  for (const auto& r : log.records) {
    EXPECT_EQ(r.message.find("KEY-1"), std::string::npos) << r.message;
    EXPECT_EQ(r.message.find(sign), std::string::npos) << r.message;
  }
}

TEST_F(PaymentBridgeTest, TheBillingTextIsThreePiecesBetweenDoubleBars) {
  struct Case {
    const char* text;
    const char* sent;
  };
  std::size_t seen = 0;
  // The plug-in gives signature, data and key, while the request sends key, data and signature,
  // hence C B A. Empty pieces are dropped before counting, so "A||||B||C" still has three. Two
  // pieces or none send nothing and log an error.
  for (const Case& c :
       {Case{"A||B||C", "cGooglePayAward C B A"}, Case{"A||||B||C", "cGooglePayAward C B A"},
        Case{"A||B", nullptr}, Case{"", nullptr}}) {
    SCOPED_TRACE(c.text);
    engine::PlatformInbox::Current().SendMessage("MainGame", "OnVerifyBillingPay", c.text);
    world.Step();
    const auto sent = RequestsSince(seen);
    if (c.sent) {
      EXPECT_EQ(sent, std::vector<std::string>{c.sent});
    } else {
      EXPECT_TRUE(sent.empty());
    }
    // Moving the mark past the requests already seen keeps each round's check to its own.
    seen += sent.size();
  }
  EXPECT_EQ(log.Count(engine::LogType::Error, "of its 3 parts; nothing is sent"), 2u);
}

TEST_F(PaymentBridgeTest, APayKeyThatNeverComesClosesTheWaitWithANotice) {
  BillingPayManager& billingPay = BillingPayManager::Instance();
  billingPay.requestBillingPay("gem.60");
  Run(30.5);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(toasts.ids().back(), BillingPayManager::kNoAnswerNotice);
  Dispatch("sGooglePay KEY-LATE");
  // A key that comes after the wait has ended starts no purchase in the store, so the player isn't
  // charged for something they were told had failed.
  EXPECT_TRUE(billing->pending.empty());
}

}  // namespace
}  // namespace varnos::testing
