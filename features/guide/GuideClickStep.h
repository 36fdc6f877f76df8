#pragma once

#include <memory>

#include "features/guide/GuideBase.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"

namespace engine {
class GameObject;
}

namespace varnos {

class GuideWindow;

// A step done by a tap on a control: while shown it listens to every click of the UI and counts
// one on the control the step points at that moment. It shows the overlay while shown.
class GuideClickStep : public GuideBase {
 public:
  using GuideBase::GuideBase;
  ~GuideClickStep() override;

  bool CanFinsh() override { return mHasClick; }
  bool hasClick() const { return mHasClick; }

 protected:
  void OnShow() override;
  void OnFinish() override;
  // A click counts (default: when it is on the target).
  virtual bool CountsClick(engine::GameObject* clicked);
  void RefreshOverlay();

  bool mHasClick = false;
  engine::Ref<GuideWindow> mGuideWindow;

 private:
  void OnGlobalClick(engine::GameObject* clicked);
  void RemoveClickHook();

  engine::DelegateToken mClickToken = 0;
};

}  // namespace varnos
