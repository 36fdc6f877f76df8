#pragma once

#include <memory>
#include <vector>

#include "data/tables/CommerceRows.h"
#include "features/commerce/RechargeAwardItemUI.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class BetterScrollView;

// The recharge awards: the first eight rows of the table and then the rows up to the fourth one
// not claimed yet, unclaimed before claimed and each group by id, each with its reward and its
// claim button. Every opening asks the server for the total and the claims again; the list
// follows the team state's claimed awards.
class RechargeAwardWindow : public MyWindow {
  ENGINE_COMPONENT(RechargeAwardWindow, MyWindow)

 public:
  static constexpr std::size_t kAlwaysShown = 8;
  static constexpr int kUnclaimedAfter = 4;

  engine::Ref<BetterScrollView> mScroll;
  std::vector<engine::Ref<RechargeAwardItemUI>> mListRechargeAwardItemUI;

  // The rows the list shows, in its order, for the rows of the table and the claims.
  static std::vector<std::shared_ptr<const RechargeAwardData>> AwardList(
      std::vector<std::shared_ptr<const RechargeAwardData>> rows);

  void RefreshAward();
  void OnClickClose();

  const std::vector<std::shared_ptr<const RechargeAwardData>>& shown() const { return mShown; }

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  std::vector<std::shared_ptr<const RechargeAwardData>> mShown;
  engine::DelegateToken mToken = 0;
};

}  // namespace varnos
