#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/commerce/MailInfo.h"
#include "features/commerce/MailItemUI.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class BoxCollider;
class WidgetGrid;
}  // namespace engine

namespace varnos {

class BetterScrollView;
class FinalItemUI;
class LabelWidget;

// The mail box: the sorted mail list beside the chosen mail's title, body, attachment and
// sender, laid out below the body by the body's height; buttons to take the attachment or delete
// the mail, and to take every attachment or delete every finished mail. Opening asks the server
// for the box; showing a mail marks it read.
class MaillWindow : public MyWindow {
  ENGINE_COMPONENT(MaillWindow, MyWindow)

 public:
  static constexpr std::int32_t kCountText = 167;
  static constexpr std::int32_t kMaxMail = 100;
  static constexpr float kAwardScale = 0.7f;

  engine::Ref<BetterScrollView> mScrollMails;
  engine::Ref<engine::Transform> mTrInfo;
  engine::Ref<LabelWidget> mLabMailTitle;
  engine::Ref<LabelWidget> mLabMailInfo;
  engine::Ref<BetterScrollView> mScorllInfo;
  engine::Ref<engine::BoxCollider> mBoxInfo;
  engine::Ref<LabelWidget> mLabMailAuthor;
  engine::Ref<engine::Transform> mTrEx;
  engine::Ref<engine::WidgetGrid> mGridAward;
  std::vector<engine::Ref<FinalItemUI>> mListAward;
  engine::Ref<engine::Transform> mTrOpAward;
  engine::Ref<engine::Transform> mTrOpDel;
  engine::Ref<LabelWidget> mLabMailNum;

  const std::shared_ptr<MailInfo>& selected() const { return mMailInfo; }
  const std::vector<engine::Ref<MailItemUI>>& cells() const { return mListMailItemUI; }
  float exh() const { return mExh; }

  void OnMailUpdate(bool reload);
  void OnRefreshMail();
  void OnClickMailInfo(const MailInfo* mail);
  void OnClickAward();
  void OnClickDel();
  void OnClickOnesAward();
  void OnClickOnesDel();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void HideDetail();

  std::vector<engine::Ref<MailItemUI>> mListMailItemUI;
  std::vector<std::shared_ptr<MailInfo>> mMails;
  std::shared_ptr<MailInfo> mMailInfo;
  float mExh = 0;
};

}  // namespace varnos
