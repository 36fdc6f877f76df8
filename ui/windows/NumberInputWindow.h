#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class GameObject;
class TextInput;
}  // namespace engine

namespace varnos {

class ItemInfo;

// The quantity picker of an item: opened with the item (std::shared_ptr<ItemInfo>) and a
// callback (CountCallback) that gets the item and the count chosen once OK has closed the
// window. The count stays within 1 and the stack's size; plus and minus repeat while held,
// faster the longer they are held.
class NumberInputWindow : public MyWindow {
  ENGINE_COMPONENT(NumberInputWindow, MyWindow)

 public:
  using CountCallback = std::function<void(const std::shared_ptr<ItemInfo>&, std::int32_t)>;

  static constexpr float kRepeatSpace = 0.1f;

  engine::Ref<engine::GameObject> mGoAdd;
  engine::Ref<engine::GameObject> mGoSub;
  engine::Ref<engine::TextInput> mInputNum;

  const std::shared_ptr<ItemInfo>& itemInfo() const { return mItemInfo; }
  std::int32_t nowCount() const { return mNowCount; }

  void OnClickAdd(std::int32_t count);
  void OnClickSub(std::int32_t count);
  // The input's change handler.
  void OnInputChange();
  void OnClickMax();
  void OnClickMin();
  void OnClickOk();
  void OnClickCancel();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;

 private:
  void UpdateCount();
  std::int32_t stackCount() const;

  std::shared_ptr<ItemInfo> mItemInfo;
  CountCallback actionCallBack;
  std::int32_t mNowCount = 0;
};

}  // namespace varnos
