#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"

namespace engine {
class GameObject;
}

namespace varnos {

class GameEventInfo;
class LabelWidget;

// One story event of a chapter list: a finished event shows its name, its new flag and whether
// it is the selected one; an unfinished one shows six question marks and cannot be chosen.
class GameEventItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(GameEventItemUI, BetterScrollObject)

 public:
  static constexpr const char* kHiddenName = "??????";

  std::function<void(const GameEventInfo*)> actionChooseInfo;
  std::function<bool(const GameEventInfo*)> funSelect;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<engine::GameObject> mGoNew;
  engine::Ref<engine::GameObject> mGoSelect;

  const GameEventInfo* nowGameEventInfo() const { return DataAs<GameEventInfo>(); }

  // An unbound cell is left as it is.
  void RefreshUI();
  // Silent; only a finished event is handed on.
  void OnClickChoose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
