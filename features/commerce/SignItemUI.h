#pragma once

#include <memory>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace engine {
class GameObject;
}

namespace varnos {

class ItemInfo;
class LabelWidget;
class SignData;
class SpriteWidget;

// One day of the sign-in week: the item the day gives with its count (none shown for one) and
// the "signed" mark for the days already signed and, once claimed, today.
class SignItemUI : public engine::Component {
  ENGINE_COMPONENT(SignItemUI, engine::Component)

 public:
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<LabelWidget> mLabCount;
  engine::Ref<engine::GameObject> mTrFlag;

  const std::shared_ptr<const SignData>& signData() const { return mSignData; }
  const std::shared_ptr<ItemInfo>& itemInfo() const { return mItemInfo; }

  // The day's row; its item is made once here (none, logged, for a missing item row).
  void SetInfo(std::shared_ptr<const SignData> data);
  void RefreshUI();
  // The item's tips, when the day has an item.
  void OnClickTips();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 private:
  std::shared_ptr<const SignData> mSignData;
  std::shared_ptr<ItemInfo> mItemInfo;
};

}  // namespace varnos
