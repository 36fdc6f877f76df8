#pragma once

#include <vector>

#include "actors/ActorBuffItemUI.h"
#include "platform/base/Ref.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class Actor;
class BetterScrollView;
class PreviewCtrl;

// The small window about an actor tapped on the map (its one parameter): name, race, attack
// element, a turning model preview and its current buffs, one cell each. A snapshot: later buff
// changes are not followed, and the cells show what the window took, so a buff that ends
// meanwhile leaves nothing behind to read. Without an actor it closes again at once.
class ActorTipsWindow : public MyWindow {
  ENGINE_COMPONENT(ActorTipsWindow, MyWindow)

 public:
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabRace;
  engine::Ref<LabelWidget> mLabAttack;
  engine::Ref<PreviewCtrl> mPreviewCtrl;
  engine::Ref<BetterScrollView> mScrollBuff;

  Actor* actor() const { return mActor.get(); }
  void RefreshUI();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnUnRegisterEvent() override;

 private:
  void Close();

  engine::Ref<Actor> mActor;
  // What the buff cells show, taken at the last refresh.
  std::vector<ActorBuffEntry> mBuffs;
};

}  // namespace varnos
