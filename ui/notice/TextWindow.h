#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class GameObject;
class TextLabel;
class Transform;
}  // namespace engine

namespace varnos {

// A text pop-up that closes at the next click anywhere, on its body or beside it.
class TextWindow : public MyWindow {
  ENGINE_COMPONENT(TextWindow, MyWindow)

 public:
  engine::Ref<engine::Transform> mTrRoot;
  engine::Ref<engine::TextLabel> mLabText;

  void ShowTips(const std::string& textstr);
  void ShowTips(int lanID);
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void OnGlobalClick(engine::GameObject* clicked);

  engine::DelegateToken mClickToken = 0;
  // The frame the window started listening: the click that opened it is not the one that closes
  // it, since the global click notice comes after the clicked object's own handlers.
  std::int32_t mRegisterFrame = -1;
};

}  // namespace varnos
