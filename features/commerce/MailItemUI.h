#pragma once

#include <functional>
#include <memory>

#include "features/commerce/MailInfo.h"
#include "platform/base/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "ui/list/BetterScrollObject.h"

namespace varnos {

class LabelWidget;
class SpriteWidget;

// One mail of the mail list (bound to a MailInfo): its title and send date, an opened or closed
// envelope by whether it is finished, and backgrounds that mark unread mail.
class MailItemUI : public BetterScrollObject, public engine::PointerHandler {
  ENGINE_COMPONENT(MailItemUI, BetterScrollObject)

 public:
  std::function<void(const MailInfo*)> actionClickMailInfo;

  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabTime;
  engine::Ref<SpriteWidget> mSprBk1;
  engine::Ref<SpriteWidget> mSprBk2;
  engine::Ref<SpriteWidget> mSprBk3;

  const MailInfo* nowMailInfo() const { return DataAs<MailInfo>(); }
  void RefreshUI();
  void OnClickItem();

  void OnClick() override { OnClickItem(); }
  void Reflect(engine::Fields& f) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
