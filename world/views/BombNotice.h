#pragma once

#include <cstdint>

#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "ui/head/UIHeadBase.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

// The count of rounds shown above a bomb: red once it has run out.
class BombNotice : public UIHeadBase {
  ENGINE_COMPONENT(BombNotice, UIHeadBase)
 public:
  engine::Transform* trans = nullptr;
  engine::Ref<LabelWidget> roundLab;

  void SetValue(const engine::Vector3& position);
  void SetRound(std::int32_t n);

  void Reflect(engine::Fields& f) override;

 protected:
  void Wake() override;
};

}  // namespace varnos
