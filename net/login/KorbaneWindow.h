#pragma once

#include "ui/window/MyWindow.h"

namespace varnos {

// The maker's information page, opened from the login window; its content is its template.
class KorbaneWindow : public MyWindow {
  ENGINE_COMPONENT(KorbaneWindow, MyWindow)

 public:
  void OnClickClose();
  void ReflectMethods(engine::Methods& m) override;
};

}  // namespace varnos
