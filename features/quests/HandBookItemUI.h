#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

class HandbookInfo;

// A cell of the handbook list (its item is a HandbookInfo): a locked entry shows only its lock,
// an unlocked one its model's icon in the frame of the model's quality.
class HandBookItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(HandBookItemUI, BetterScrollObject)

 public:
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<engine::Transform> mTrLock;

  std::function<void(const HandbookInfo*)> actionClickHandbookInfo;
  std::function<void(HandBookItemUI*)> actionSelect;

  const HandbookInfo* entry() const { return DataAs<HandbookInfo>(); }
  void RefreshSelect();
  void OnClickHandBook();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override;
};

}  // namespace varnos
