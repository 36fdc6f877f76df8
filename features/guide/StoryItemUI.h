#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"

namespace varnos {

class LabelWidget;
class SpriteWidget;
class StoryData;

// One chapter of the story window's list: a closed chapter (its first event not finished) shows
// no name and cannot be chosen; an open one shows its name, and the chosen one is lit and moves
// the window's marker beside itself.
class StoryItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(StoryItemUI, BetterScrollObject)

 public:
  static constexpr const char* kClosedBk = "yeqian4";
  static constexpr const char* kChosenBk = "yeqian5";
  static constexpr const char* kOpenBk = "yeqian6";

  std::function<void(const StoryData*)> actionChooseInfo;
  std::function<void(StoryItemUI*)> actionSelect;
  std::function<bool(const StoryData*)> funIsSelect;
  engine::Ref<SpriteWidget> mSprBk;
  engine::Ref<LabelWidget> mLabName;

  const StoryData* nowStoryData() const { return DataAs<StoryData>(); }

  // An unbound cell is left as it is.
  void RefreshUI();
  // Only an open chapter is handed on.
  void OnClickChoose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
