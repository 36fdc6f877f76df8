#pragma once

#include <functional>
#include <memory>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace engine {
class ProgressBar;
class Transform;
}  // namespace engine

namespace varnos {

class LabelWidget;
class PartnerInfo;
class SpriteWidget;

// One formation partner's cell on the main play screen: portrait, rarity frame, level, hit-point
// and mana bars, greyed with a down mark while the partner is down. A tap hands the partner to
// the window's callback.
class MainPartnerUI : public engine::Component {
  ENGINE_COMPONENT(MainPartnerUI, engine::Component)

 public:
  std::function<void(const std::shared_ptr<PartnerInfo>&)> actionClickPartner;
  bool mbIsMaster = false;
  engine::Ref<engine::Transform> mTrPartner;
  engine::Ref<engine::Transform> mTrDie;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<engine::ProgressBar> mSliHp;
  engine::Ref<engine::ProgressBar> mSliMp;
  engine::Ref<LabelWidget> mLabLevel;
  engine::Ref<SpriteWidget> mSprUp;
  engine::Ref<SpriteWidget> mSprDown;

  const std::shared_ptr<PartnerInfo>& partnerInfo() const { return mPartnerInfo; }
  // None hides the cell.
  void SetPartner(std::shared_ptr<PartnerInfo> info);
  void RefreshUI();
  void OnClickPartner();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 private:
  std::shared_ptr<PartnerInfo> mPartnerInfo;
};

}  // namespace varnos
