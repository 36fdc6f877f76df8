/*
 * Binds one button object to an operation: the constructor finds the widgets and installs the tap
 * handler, and SetOpType then sets what the button shows and which operation a tap reports.
 */
#include "features/items/DetailOpBtn.h"

#include <string>

#include "core/Utils.h"
#include "data/team/GameUtils.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"

namespace varnos {

DetailOpBtn::DetailOpBtn(engine::Transform* button)
    : tran(button),
      mSprBk(Utils::GetUIWidget<SpriteWidget>(button, "bk")),
      mLabName(Utils::GetUIWidget<LabelWidget>(button, "name")),
      self_(std::make_shared<DetailOpBtn*>(this)) {
  if (!button) return;
  std::weak_ptr<DetailOpBtn*> weak = self_;
  // The handler reads type at tap time, so SetOpType can change the operation without installing
  // it again.
  engine::PointerListener::Get(button->gameObject())->onClick = [weak](engine::GameObject*) {
    auto self = weak.lock();
    if (self && (*self)->actionClickOp) (*self)->actionClickOp((*self)->type);
  };
}

void DetailOpBtn::SetOpType(int position, ItemOpType op, bool enabled) {
  type = op;
  // Position 0 gives combin1, 6 gives combin7 and 7 gives combin1 again.
  if (SpriteWidget* bk = mSprBk.get())
    bk->SetSpriteName("combin" + std::to_string(position % 7 + 1));
  const auto& texts = GameUtils::Read(GameUtils::detailOpStr);
  const auto index = static_cast<std::size_t>(op);
  if (LabelWidget* label = mLabName.get())
    label->SetText(index < texts.size() ? texts[index] : std::string());
  GameUtils::SetGrey(tran.get(), !enabled);
}

}  // namespace varnos
