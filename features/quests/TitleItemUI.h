#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

class TitleInfo;

// A cell of the title list (its item is a TitleInfo): the name in its quality colour.
class TitleItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(TitleItemUI, BetterScrollObject)

 public:
  engine::Ref<LabelWidget> mLabName;
  std::function<void(const TitleInfo*)> actionChooseTitle;

  const TitleInfo* title() const { return DataAs<TitleInfo>(); }
  void RefreshUI();
  void OnClickChoose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
