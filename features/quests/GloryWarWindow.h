#pragma once

#include <cstdint>

#include "data/team/PropertyName.h"
#include "features/quests/GloryWarOpType.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class LabelWidget;

// The war panel of a glory-war map (the main play screen's related window there): both sides'
// monster level and count, the player's glory-war gold and the three operations priced at the
// opponent's level, red while the gold does not reach them. Opening tells the server the panel
// is ready. The prices follow the gold and the opponent's level. Plays no sound.
class GloryWarWindow : public MyWindow {
  ENGINE_COMPONENT(GloryWarWindow, MyWindow)

 public:
  static constexpr std::int32_t kNoticeNoGold = 51;

  engine::Ref<LabelWidget> mLabMyMobLevel;
  engine::Ref<LabelWidget> mLabMyMobCount;
  engine::Ref<LabelWidget> mLabOtherMobLevel;
  engine::Ref<LabelWidget> mLabOtherMobCount;
  engine::Ref<LabelWidget> mLabLevelGold;
  engine::Ref<LabelWidget> mLabBuffGold;
  engine::Ref<LabelWidget> mLabMobGold;
  engine::Ref<LabelWidget> mLabGold;

  void RefreshUI();
  void OnGloryWarPropertyChange(PropertyName name, std::int32_t old, std::int32_t value);
  void OnPropertyChange(PropertyName name, std::int32_t old, std::int32_t value);
  void OnClickLevelUp() { Operate(GloryWarOpType::levelUp); }
  void OnRadomBuff() { Operate(GloryWarOpType::randomBuff); }
  void OnRadomMob() { Operate(GloryWarOpType::randomMob); }

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void Operate(GloryWarOpType op);
};

}  // namespace varnos
