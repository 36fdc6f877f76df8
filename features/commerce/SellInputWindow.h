#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/CommerceRows.h"
#include "features/commerce/CountControls.h"
#include "features/commerce/SellItemInfo.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class GameObject;
class TextInput;
}  // namespace engine

namespace varnos {

class LabelWidget;
class SpriteWidget;

// How many pieces of an item to sell to a sell shop, opened with (std::shared_ptr<const
// SellData>, std::shared_ptr<SellItemInfo>): the count stays within 1 and what the player owns
// (plus and minus repeat while held), and the gold label shows what the shop pays for it after
// its tax. OK sends the sale; the server decides it.
class SellInputWindow : public MyWindow {
  ENGINE_COMPONENT(SellInputWindow, MyWindow)

 public:
  static constexpr int kTaxText = 85;
  static constexpr int kPriceText = 84;

  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabTax;
  engine::Ref<LabelWidget> mLabPrice;
  engine::Ref<LabelWidget> mLabGold;
  engine::Ref<engine::GameObject> mGoAdd;
  engine::Ref<engine::GameObject> mGoSub;
  engine::Ref<engine::TextInput> mInputCount;

  std::shared_ptr<const SellData> mSellData;
  std::shared_ptr<SellItemInfo> mItemInfo;
  std::int32_t mNowCount = 0;

  // What the shop pays for `count` pieces at `price` after a tax in percent, as the game
  // reckons it: in 32-bit integers, truncating.
  static std::int32_t SellGold(std::int32_t count, std::int32_t price, std::int32_t tax);

  void UpdateCount();
  void OnClickIncreaseBtn(engine::GameObject* go, std::int32_t n);
  void OnClickDecreaseBtn(engine::GameObject* go, std::int32_t n);
  void OnClickMaxCount();
  void OnClickMinCount();
  void OnInputChange();
  void OnClickOk();
  void OnClickCancel();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;

 private:
  CountControls mCount;
};

}  // namespace varnos
