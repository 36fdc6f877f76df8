#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "features/items/MatItemUI.h"
#include "platform/base/Ref.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class AbilityInfo;
class PartnerInfo;

// Awakens one partner: the rarity now and next, the level cap before and after, the ability the
// awakening brings and the materials it costs; its button sends "cPartnerAwake" when the bag
// holds every material. The awakening itself arrives with the server's partner update.
// Parameters: (partner).
class PartnerAwakeWindow : public MyWindow {
  ENGINE_COMPONENT(PartnerAwakeWindow, MyWindow)

 public:
  // The next cap shown is the current one plus this fixed step.
  static constexpr std::int32_t kLevelStep = 10;

  engine::Ref<engine::WidgetGrid> mGrid;
  engine::Ref<LabelWidget> mLabLevel;
  engine::Ref<LabelWidget> mLabNextLevel;
  engine::Ref<SpriteWidget> mSprNowRare;
  engine::Ref<SpriteWidget> mSprNowIcon;
  engine::Ref<SpriteWidget> mSprNextRare;
  engine::Ref<SpriteWidget> mSprNextIcon;
  engine::Ref<SpriteWidget> mSprAbilityIcon;

  const std::vector<engine::Ref<MatItemUI>>& matCells() const { return mListMatItemUI; }

  void OnClickAwakeUp();
  void OnClickSkillTips();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnSetWndParamList(const ParamList& params) override;
  std::optional<ParamList> OnGetWndParamList() override;
  void OnOpenWindow() override;

 private:
  std::shared_ptr<PartnerInfo> mPartnerInfo;
  std::vector<engine::Ref<MatItemUI>> mListMatItemUI;
};

}  // namespace varnos
