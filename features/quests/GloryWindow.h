#pragma once

#include "core/events/EventArgs.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class LabelWidget;
class SpriteWidget;

// The glory-war hall: the player's head icon, name, glory points and rank, fights, wins with the
// win rate and the win streaks, asked afresh from the server at every opening; its start button
// asks to be matched from the hero's cell and closes the hall.
class GloryWindow : public MyWindow {
  ENGINE_COMPONENT(GloryWindow, MyWindow)

 public:
  static constexpr std::int32_t kCountText = 89;

  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabRankName;
  engine::Ref<LabelWidget> mLabGloryPoint;
  engine::Ref<LabelWidget> mLabSumCount;
  engine::Ref<LabelWidget> mLabWinCount;
  engine::Ref<LabelWidget> mLabMaxLianShen;
  engine::Ref<LabelWidget> mLabNowLinShen;

  void RefreshUI();
  void OnClickStart();
  void OnClickClose();
  void OnClickRank() {}
  void OnClickTips() {}

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnOpenWindow() override;
  void OnRegisterEvent() override;

 private:
  void OnGloryWar(const EventArgs*) { RefreshUI(); }
};

}  // namespace varnos
