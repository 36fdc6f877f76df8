#pragma once

#include <string>

#include "core/events/EventArgs.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class Transform;
}

namespace varnos {

class LabelWidget;
class SpriteWidget;

// The wait for a glory-war opponent: the player's side, a question mark for the opponent and a
// clock counting the wait up, with a cancel button. Once matched it shows the opponent and
// counts five seconds down to the war; it then stays until the map change closes it.
class GloryWaitWindow : public MyWindow {
  ENGINE_COMPONENT(GloryWaitWindow, MyWindow)

 public:
  static constexpr float kStartCountdown = 5.0f;

  engine::Ref<SpriteWidget> mSprNyIcon;
  engine::Ref<LabelWidget> mLabMyName;
  engine::Ref<LabelWidget> mLabMyRank;
  engine::Ref<LabelWidget> mLabMyPoint;
  engine::Ref<SpriteWidget> mSprOtherIcon;
  engine::Ref<LabelWidget> mLabOtherName;
  engine::Ref<LabelWidget> mLabOtherRank;
  engine::Ref<LabelWidget> mLabOtherPoint;
  engine::Ref<engine::Transform> mTrWenHao;
  engine::Ref<engine::Transform> mTrCancel;
  engine::Ref<LabelWidget> mLabCD;

  bool hasOk() const { return mHasOk; }
  float time() const { return mTime; }

  void OnClickCancel();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUpdate() override;

 private:
  void OnGloryWarStart(const EventArgs* e);

  bool mHasOk = false;
  float mTime = 0;
};

}  // namespace varnos
