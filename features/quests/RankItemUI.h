#pragma once

#include "net/messages/MsgRank.h"
#include "platform/base/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "ui/list/BetterScrollObject.h"

namespace varnos {

class LabelWidget;
class SpriteWidget;

// One row of a server ranking (bound to a MsgRank): its place (an icon for the first three,
// the number font for the others) on its background, the name, head icon, title and the score
// after the page's name. A tap asks the server for that player's team.
class RankItemUI : public BetterScrollObject, public engine::PointerHandler {
  ENGINE_COMPONENT(RankItemUI, BetterScrollObject)

 public:
  engine::Ref<SpriteWidget> mSprBk;
  engine::Ref<LabelWidget> mLabRank;
  engine::Ref<SpriteWidget> mSprRank;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabTitle;
  engine::Ref<LabelWidget> mLabValue;
  engine::Ref<SpriteWidget> mSprHead;

  void RefreshUI();
  void OnClickRank();

  void OnClick() override { OnClickRank(); }
  void Reflect(engine::Fields& f) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
