#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"

namespace engine {
class TextLabel;
}

namespace varnos {

class MapData;

// One town of the town travel list: its name, and a choice that hands its map row on.
class TownFlyItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(TownFlyItemUI, BetterScrollObject)

 public:
  std::function<void(const MapData*)> actionChooseMap;
  engine::Ref<engine::TextLabel> mLabName;

  // The bound map row, or nullptr.
  const MapData* nowMapData() const { return DataAs<MapData>(); }

  virtual void RefreshUI();
  void OnClickChoose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
