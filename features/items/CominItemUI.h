#pragma once

#include <functional>

#include "data/team/CombinInfo.h"
#include "platform/base/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

// A cell of the crafting window's recipe list, bound to a const CombinInfo* or to nothing (a
// filler): the made item's icon and frame. A tap reports the recipe; after each drawing the owner
// places its selection marker through actionFun.
class CominItemUI : public BetterScrollObject, public engine::PointerHandler {
  ENGINE_COMPONENT(CominItemUI, BetterScrollObject)

 public:
  std::function<void(const CombinInfo*)> actionClickCombin;
  std::function<void(CominItemUI*)> actionFun;

  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;

  const CombinInfo* nowCombinInfo() const { return DataAs<CombinInfo>(); }

  void OnClickComin();
  void OnClick() override { OnClickComin(); }
  void Reflect(engine::Fields& f) override;

 protected:
  void OnChange() override;
};

}  // namespace varnos
