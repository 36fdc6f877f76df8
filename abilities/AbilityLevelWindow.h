#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/team/AbilityAttribute.h"
#include "data/team/AbilityInfo.h"
#include "features/items/MatItemUI.h"
#include "platform/base/Ref.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class PartnerInfo;

// One ability of a partner with its next level: icon, name, the level now, the description of
// the next level and the materials that the level-up costs. Its button sends the level-up
// request when the bag holds them; the level changes only with the server's answer, which
// redraws the window through the team's ability callback, or closes it at the top level.
class AbilityLevelWindow : public MyWindow {
  ENGINE_COMPONENT(AbilityLevelWindow, MyWindow)

 public:
  // The level line, with the level as its one argument.
  static constexpr std::int32_t kLevelText = 93;

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabLevel;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<engine::WidgetGrid> mGrid;

  const std::shared_ptr<AbilityInfo>& abilityInfo() const { return mAbilityInfo; }
  const std::vector<engine::Ref<MatItemUI>>& matCells() const { return mListMatItemUI; }

  void OnClickLevelUp();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  // The one parameter, a std::shared_ptr<AbilityInfo>; anything else leaves none.
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override { Refresh(); }
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void Refresh();
  // Any ability of any partner: the shown one may be it.
  void OnAbilityChange(PartnerInfo* partner, AbilityInfo* ability, AbilityAttribute attribute);
  void Close();

  std::vector<engine::Ref<MatItemUI>> mListMatItemUI;
  std::shared_ptr<AbilityInfo> mAbilityInfo;
};

}  // namespace varnos
