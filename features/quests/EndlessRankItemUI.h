#pragma once

#include <functional>

#include "data/team/ServerRankType.h"
#include "platform/base/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "ui/list/BetterScrollObject.h"

namespace varnos {

class LabelWidget;
class MapData;
class SpriteWidget;

// One town page of the endless ranking (bound to the town's MapData row): the town's name on a
// tab background that shows whether its tower's rank type is the page shown.
class EndlessRankItemUI : public BetterScrollObject, public engine::PointerHandler {
  ENGINE_COMPONENT(EndlessRankItemUI, BetterScrollObject)

 public:
  std::function<void(ServerRankType)> actionChooseMap;
  std::function<bool(ServerRankType)> funIsSelect;

  engine::Ref<SpriteWidget> mSprBk;
  engine::Ref<LabelWidget> mLabName;

  // The tower's rank type of a town.
  static ServerRankType TypeOf(const MapData& town);

  void RefreshUI();
  void OnClickChoose();

  void OnClick() override { OnClickChoose(); }
  void Reflect(engine::Fields& f) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
