#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Ref.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

// One technology's current level (left) and next level (right) with the study cost in
// technology points and the prerequisites, opened with [technology id, level, grey]. Studying
// is refused with a tips box (not open 197, at its maximum 192, too few points 191) before any
// request; the server's answer redraws the window.
class TechnologyTreeUpgradeWindow : public MyWindow {
  ENGINE_COMPONENT(TechnologyTreeUpgradeWindow, MyWindow)

 public:
  static constexpr std::int32_t kTipsTitle = 190;
  static constexpr std::int32_t kNotOpenText = 197;
  static constexpr std::int32_t kMaxLevelText = 192;
  static constexpr std::int32_t kTooFewText = 191;
  static constexpr std::int32_t kCostText = 194;
  static constexpr std::int32_t kNeedText = 195;
  static constexpr std::int32_t kLevelText = 175;
  static constexpr std::int32_t kStudiedNotice = 62;

  engine::Ref<LabelWidget> _labelTitleBig1;
  engine::Ref<LabelWidget> _labelTitle1;
  engine::Ref<LabelWidget> _labelDetailTitle1;
  engine::Ref<LabelWidget> _labelLevel1;
  engine::Ref<SpriteWidget> _icon1;
  engine::Ref<LabelWidget> _labelTitleBig2;
  engine::Ref<LabelWidget> _labelTitle2;
  engine::Ref<LabelWidget> _labelDetailTitle2;
  engine::Ref<LabelWidget> _labelLevel2;
  engine::Ref<SpriteWidget> _icon2;
  engine::Ref<LabelWidget> _labelTitleLabel;
  engine::Ref<LabelWidget> _labelTechnologyNum;
  engine::Ref<SpriteWidget> _technologyNumIcon;
  engine::Ref<LabelWidget> _labelTitleLabel2;
  engine::Ref<LabelWidget> _labelTechnologyNum2;

  std::int32_t technologyId() const { return _id; }
  std::int32_t currentLevel() const { return _currentLevel; }
  bool isOpened() const { return _isOpened; }
  bool isMaxLevel() const { return _isMaxLevel; }
  std::int32_t cost() const { return _cost; }

  void FreshUI();
  void OnClickStudy();
  void OnResponseStudy(std::int32_t configId, std::int32_t level);
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;

 private:
  std::int32_t _id = 0;
  std::int32_t _currentLevel = 0;
  bool _isOpened = false;
  bool _isMaxLevel = false;
  std::int32_t _cost = 0;
  std::string _name;
};

}  // namespace varnos
