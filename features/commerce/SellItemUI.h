#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "features/commerce/SellItemInfo.h"
#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"

namespace varnos {

class LabelWidget;
class SpriteWidget;

// One item of a sell shop's list: its icon and name, how many the player owns, the price the
// shop pays now and its trend against the normal price (an arrow and the change in percent). A
// tap reports the item through actionClickItem.
class SellItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(SellItemUI, BetterScrollObject)

 public:
  static constexpr float kRateSpace = 32;

  std::function<void(SellItemInfo*)> actionClickItem;

  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabCount;
  engine::Ref<LabelWidget> mLabPrice;
  engine::Ref<LabelWidget> mLabAddRate;
  engine::Ref<SpriteWidget> mSprAddFlag;

  SellItemInfo* nowInfo() const { return const_cast<SellItemInfo*>(DataAs<SellItemInfo>()); }

  // How many of the item the player owns: the bag, and the warehouse too while in a town.
  static std::int32_t OwnedCount(std::int32_t configId);
  // " [00ff00]+20.0%[-]" above the normal price, " [ff0000]-25.0%[-]" below, "" at it.
  static std::string RateText(const SellItemInfo& info);

  void RefreshUI();
  void OnClickItem();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
