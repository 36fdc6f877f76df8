#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "ui/list/BetterScrollObject.h"

namespace varnos {

class HeadIconData;
class SpriteWidget;

// One head icon of the head-icon list (bound to its HeadIconData row); the window places its
// marker through actionRefresh.
class HeadIconItemUI : public BetterScrollObject, public engine::PointerHandler {
  ENGINE_COMPONENT(HeadIconItemUI, BetterScrollObject)

 public:
  std::function<void(const HeadIconData*)> actionChoose;
  std::function<void(HeadIconItemUI*)> actionRefresh;

  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;

  const HeadIconData* nowHeadIcon() const { return DataAs<HeadIconData>(); }
  void RefreshUI();
  void OnClickChoose();

  void OnClick() override { OnClickChoose(); }
  void Reflect(engine::Fields& f) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
