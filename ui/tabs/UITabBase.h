#pragma once

#include <memory>
#include <string>

#include "core/events/EventListener.h"
#include "platform/objects/Component.h"

namespace varnos {

// Base of a page of a tabbed window. A page is open while it stands at local (1, 1, 1) and
// closed far out of view at (10000, 10000, 10000); its bus subscriptions exist only while it is
// open.
class UITabBase : public engine::Component {
  ENGINE_COMPONENT(UITabBase, engine::Component)

 public:
  static constexpr float kClosed = 10000;

  bool hasRegisterEvent = false;

  // The page's full type name.
  std::string tabName() const { return std::string(TypeName()); }
  // Local x below 9999.
  bool isOpen() const;

  void OpenTab();
  void CloseTab();
  // The subscription halves of the two above alone.
  void Register();
  void UnRegister();
  void RegisterEvent(GeneratorType eventType, EventCallback handler);
  EventListener* eventListener() const { return mEventListener.get(); }

 protected:
  virtual void OnInit() {}
  virtual void OnOpenTab() {}
  virtual void OnCloseTab() {}
  virtual void OnRegisterEvent() {}
  virtual void OnUnRegisterEvent();

  void Awake() override { OnInit(); }

 private:
  std::unique_ptr<EventListener> mEventListener;
};

}  // namespace varnos
