#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventListener.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/objects/RuntimeAction.h"
#include "ui/window/GuiOpenState.h"
#include "ui/window/UITweenRunControl.h"

namespace engine {
class WidgetPanel;
}

namespace varnos {

// The base of every screen: a component on the root object of the window's UI template. It owns
// the open state, the flags the window manager reads, its panels in depth order, its open and
// close animations, its bus subscriptions and the hooks concrete windows override. A closed
// window is parked at local z 200000 and kept alive for reuse; only the window manager destroys
// windows.
class MyWindow : public engine::Component {
  ENGINE_COMPONENT(MyWindow, engine::Component)

 public:
  // A window's arguments, in order; results come back through a callback in the list. Texts go
  // in as std::string (a bare literal would be a const char*, which Param<std::string> skips).
  using ParamList = std::vector<std::any>;
  using WindowAction = engine::Action<MyWindow*>;

  static constexpr float kClosedZ = 200000;

  // The value at `index` when it holds a T, else nullptr: a window reads its arguments with it
  // so that a missing or mistyped argument gives nothing rather than a failure.
  template <class T>
  static const T* Param(const ParamList& params, std::size_t index) {
    return index < params.size() ? std::any_cast<T>(&params[index]) : nullptr;
  }

  UITweenRunControl tweenControl;
  GuiOpenState openState = GuiOpenState::Closed;
  // Panels ascending by the depth each had when the window first saw it.
  std::vector<std::pair<int, engine::Ref<engine::WidgetPanel>>> mListOrderPanel;
  // After every open; at the end of every close.
  WindowAction actionOpen;
  WindowAction actionClose;
  // Any window going from closed to open (true) or from open to closed (false), raised before
  // the window's own open or close hooks run, so that what they do comes after it.
  static const engine::RuntimeAction<const MyWindow&, bool>& onOpenChanged() {
    return onOpenChanged_;
  }

  std::string wndName() const { return std::string(TypeName()); }
  bool hasOpen() const { return mHasOpen; }
  bool IsIndependent() const { return mbIndependent; }
  bool IsResetOpenDepth() const { return mbResetOpenDepth; }
  bool IsLimitRecord() const { return mbLimitRecord; }
  bool IsFullScreen() const { return mbFullScreen; }
  bool IsCloseCamera() const { return mbCloseCamera; }
  bool IsLockDepth() const { return mbLockDepth; }
  bool guideLayerWnd() const { return mbGuideLayerWnd; }
  bool IsFirstOpen() const { return mOpenCount < 2; }
  int openCount() const { return mOpenCount; }
  bool isRecovery() const { return mbRecovery; }
  bool hasRegisterEvent() const { return mHasRegisterEvent; }

  // Depth of the first panel; 0 without panels.
  int depth() const;
  // Panel i takes value + i, unless the window locks its depth.
  void SetDepth(int value);
  // Depth of the last panel; 0 without panels.
  virtual int maxDepth() const;
  // Alpha of the first panel.
  virtual void SetAlpha(float value);

  void OpenWindow(bool brecovery);
  void TryOpenWindow();
  // Does not test whether the window is open: the manager does.
  void CloseWindow();

  void RegisterEvent(GeneratorType eventType, EventCallback handler);
  void RegisterEvent();
  void UnRegisterEvent();

  std::optional<ParamList> GetWndParamList() { return OnGetWndParamList(); }
  // A null list changes nothing.
  void SetWndParamList(const std::optional<ParamList>& params) {
    if (params) OnSetWndParamList(*params);
  }

  // Adopts panels added under the window since it woke, renumbering from the base depth.
  void ReSortPanel();
  void UpdatePanleCall();
  void TryUpdateGuide() {}

  void OpenAnimComplete();
  void CloseAnimComplete();

  void Reflect(engine::Fields& f) override;

 protected:
  virtual void OnInitWindow() {}
  virtual std::optional<ParamList> OnGetWndParamList() { return std::nullopt; }
  virtual void OnSetWndParamList(const ParamList& /*params*/) {}
  virtual void OnOperateRelatedWindow() {}
  virtual void OnOpenWindow() {}
  virtual void OnCloseWindow() {}
  virtual void OnRegisterEvent() {}
  virtual void OnUnRegisterEvent() {}
  virtual void OnUpdate() {}
  virtual void OnOpenAnimComplete() {}
  virtual void OnCloseAnimComplete() {}

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool mHasOpen = false;
  bool mbIndependent = true;
  bool mbResetOpenDepth = true;
  bool mbLimitRecord = false;
  bool mbFullScreen = false;
  bool mbCloseCamera = false;
  bool mbLockDepth = false;
  bool mbGuideLayerWnd = false;
  int mOpenCount = 0;
  engine::Transform* mTrMainWnd = nullptr;
  bool mHasStart = false;
  bool mbRecovery = false;
  bool mHasRegisterEvent = false;
  std::unique_ptr<EventListener> mEventListener;
  bool mNeedOpenWindow = false;

 private:
  static inline const engine::RuntimeAction<const MyWindow&, bool> onOpenChanged_;

  std::vector<engine::WidgetPanel*> CollectPanels() const;
  engine::WidgetPanel* FirstPanel() const;
  engine::WidgetPanel* LastPanel() const;
};

}  // namespace varnos
